#include "ui/helpkeys.h"
