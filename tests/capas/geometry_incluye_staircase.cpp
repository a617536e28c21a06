// Must not build: the geometry core sits below the staircase engine and cannot
// see its headers.
#include "staircase/Merge.h"
