#pragma once
// The texts the macro list shows for record k, from the in-memory index alone.
#include <string>

#include "core/settings.h"
#include "storage/activation_table.h"

std::string ActivationText(const ActivationTable& table, const Settings& settings, int k);
std::string ScopeDisplayText(const ActivationTable& table, int k);
