// Builds: the windows sit above the platform layer.
#include "ui/platform/Dialogos.h"
