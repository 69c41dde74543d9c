#pragma once

#include <source_location>
#include <string>

/// The place in a test from which a helper was called, for its failure to point at.
using Caller = std::source_location;

/// Fails the test and leaves it at once, however deep the call: once a step has failed, the next ones mean nothing.
[[noreturn]] void abandonTest(const std::string& why, Caller caller = Caller::current());
