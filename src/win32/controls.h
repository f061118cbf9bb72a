#pragma once
// Typed access to one control by its handle: its text, its check, whether it takes input, the
// items of a list or combo box.
#include <windows.h>

#include <string>

//--- text
// The whole text; empty for no control.
std::string HwndText(HWND control);
void HwndSetText(HWND control, const std::string& text);

//--- buttons
bool HwndChecked(HWND control);
void HwndCheck(HWND control, bool on);

//--- state
void HwndEnable(HWND control, bool on);

//--- list and combo boxes
// The new item's index, or a negative value when the box refused it.
int ListBoxAdd(HWND list, const std::string& item);
int ComboBoxAdd(HWND combo, const std::string& item);
// The selected item's index; negative for none.
int ListBoxSelection(HWND list);
int ComboBoxSelection(HWND combo);
