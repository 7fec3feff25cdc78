#pragma once

#include <cstddef>
#include <cstdint>

/// Parses the bytes, and stops the program if what is accepted could not be stored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
