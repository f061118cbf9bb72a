/*
 * Reads and writes the table's fixed-width text fields through ReadShortString and
 * WriteShortString; ScopeTextOf turns the 1-based record number k into array entry k - 1.
 */
#include "storage/activation_table.h"

#include "core/short_string.h"

std::string ScopeTextOf(const ActivationTable& t, int k) { return ReadShortString(t.ScopeTexts[k - 1]); }
std::string TopProgramOf(const ActivationTable& t) { return ReadShortString(t.TopProgram); }
void SetTopProgram(ActivationTable& t, const std::string& name) { WriteShortString(t.TopProgram, name); }
std::string RunningProgramOf(const ActivationTable& t, int i) { return ReadShortString(t.RunningPrograms[i]); }
