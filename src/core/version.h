#pragma once
// The one place the program's version is written. The resource script, the About text and
// the release script (which reads TPW_VERSION_TEXT from this file) all take it from here.
#define TPW_VERSION_MAJOR 1
#define TPW_VERSION_MINOR 0
#define TPW_VERSION_PATCH 0
#define TPW_VERSION_TEXT "1.0.0"
