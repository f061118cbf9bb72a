#pragma once
// The scripting wizard's family pictures: small drawings of our own, made with plain GDI
// strokes and fills so that they scale with the button.
#include <windows.h>

#include "wizards/scripting_wizard.h"

// Draws `picture` inside `box` of `dc`; the pen and brush of the DC are left as they were.
void DrawFamilyPicture(HDC dc, RECT box, FamilyPicture picture);
