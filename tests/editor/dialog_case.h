#pragma once
// Dialog models as tables: fill the fields, press OK, compare the token or the refusal.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <variant>

#include "editor/dialog_support.h"
#include "editor/line_conversion.h"

inline void PrintTo(const Refusal& r, std::ostream* os) {
    *os << "Refusal{" << r.message << ", field " << r.field << "}";
}

// What OK gives: the token, or the refusal's message and field.
using Outcome = std::variant<std::string, Refusal>;

template <typename Model, typename... Args>
Outcome Press(Model& model, Args&... args) {
    if (auto refusal = model.Ok(args...)) {
        EXPECT_TRUE(model.result.empty());
        return *refusal;
    }
    return model.result;
}

template <typename Model>
struct DialogCase {
    std::string name;
    std::function<void(Model&)> fill;
    Outcome expected;
};

template <typename Model>
void PrintTo(const DialogCase<Model>& c, std::ostream* os) {
    *os << c.name;
}

// Every accepted token also reads back as the same line, and loading that line into a fresh
// dialog gives the same token again (the editor's edit path).
template <typename Model, typename... Args>
void Check(const DialogCase<Model>& c, Args&... args) {
    Model model;
    c.fill(model);
    const Outcome outcome = Press(model, args...);
    EXPECT_EQ(outcome, c.expected) << c.name;
    if (!std::holds_alternative<std::string>(outcome)) return;
    EXPECT_EQ(WriteLineToken(model.line), model.result);
    Model again;
    c.fill(again);
    again.Load(model.line);
    EXPECT_EQ(Press(again, args...), outcome) << c.name << " after loading its line";
}
