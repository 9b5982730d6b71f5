#include <gtest/gtest.h>

#include "ui_test_support.h"
