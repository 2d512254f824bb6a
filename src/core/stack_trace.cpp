/** @file stack_trace.cpp Call stacks through the platform's unwinder. */
#include "core/stack_trace.h"

#define BOOST_STACKTRACE_GNU_SOURCE_NOT_REQUIRED
#include <boost/stacktrace.hpp>

std::string CurrentStackTrace() {
    // Skip this function itself.
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace(1, 64));
}
