#pragma once

// How many blocks the program has asked the C allocator for so far: every
// malloc, calloc and realloc of the program and of the libraries it uses
// (Qt's containers and operator new among them) counts once.
long long AllocationCount();
