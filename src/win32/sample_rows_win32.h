#pragma once
// The owner-drawn rows of the wizard's format lists (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS):
// a row's text holds the format's name and its sample split by a tab; the name is drawn at the
// left and the sample from half the row's width.
#include <windows.h>

#include <string>

std::string SampleRowText(const std::string& name, const std::string& sample);
// WM_DRAWITEM of such a list.
void DrawSampleRow(const DRAWITEMSTRUCT& item);
