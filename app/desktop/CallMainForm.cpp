#include "CallMainForm.h"

extern "C" void CallMainForm() {}
