#include "ui/aboutbox.h"
