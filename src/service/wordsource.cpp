#include "wordsource.h"
