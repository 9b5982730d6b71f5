#include "ui/pegboard.h"
