/** @file stack_trace.h The current call stack as text, for error reports. */
#pragma once

#include <string>

std::string CurrentStackTrace();
