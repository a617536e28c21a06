// Must not build: the runs are free of Qt and of the windows' platform layer.
#include "ui/platform/Dialogos.h"
