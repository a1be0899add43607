#pragma once

#include <cstdio>
#include <string_view>

// Compares two lists of values as inspector::PrintValues writes them, one
// stored by an earlier run and one of the run now, and prints a line for each
// value that differs: area, name, index, field, stored value, new value ('-'
// for a value that only one side has), in the order of the list now, so the
// first line is the first value the registry walks to. Returns how many.
int PrintChangedValues(std::string_view stored, std::string_view now, std::FILE* out);
