#pragma once

#include <cstdint>

// The heap a program holds, counted by its own operator new and delete, so that a
// benchmark can tell how much a call allocates at its peak. Single-threaded use only.
namespace broadsider {

int64_t HeapBytesInUse();

// Starts a new peak at the bytes in use now; HeapPeakSinceMark answers the highest since.
void MarkHeapPeak();
int64_t HeapPeakSinceMark();

}  // namespace broadsider
