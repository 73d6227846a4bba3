#pragma once
// Heap allocations made so far by the benchmark program: every operator new is counted, so that a
// benchmark can show that a frame allocates nothing.

long Allocations();
