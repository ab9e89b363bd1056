#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tolvex {

// One piece of the window's state: a text, a check mark, a caption or an enabled state.
// Assigning a different value first tells the views that show it, then runs the field's
// rule, all before the assignment returns; assigning the same value runs nothing. A rule
// may assign its own field again: that nested change completes before the outer rule goes on.
// Views and rules take no argument and read the value afresh, so a nested change can never
// leave them holding a stale one.
template <typename T>
class Field {
public:
    explicit Field(T initial) : value_(std::move(initial)) {}
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const T& value() const { return value_; }

    void set(const T& value)
    {
        if (value == value_)
            return;
        value_ = value;
        notify(views_);
        if (rule_)
            rule_();
    }

    // The rule is attached after the defaults are in place, so building the window runs none.
    void setRule(std::function<void()> rule) { rule_ = std::move(rule); }
    void watch(std::function<void()> view) { views_.push_back(std::move(view)); }

protected:
    static void notify(const std::vector<std::function<void()>>& listeners)
    {
        for (const auto& listener : listeners)
            listener();
    }

private:
    T value_;
    std::function<void()> rule_;
    std::vector<std::function<void()>> views_;
};

using CheckField = Field<bool>;
using EnabledState = Field<bool>;
using Caption = Field<std::string>;

// A one-line text field. Its maximum length limits what the user types or pastes, which the
// view enforces; a text the program assigns is stored whole.
class TextField final : public Field<std::string> {
public:
    TextField(std::string initial, std::size_t maxLength, bool enabledAtFirst = true)
        : Field(std::move(initial)), enabled(enabledAtFirst), maxLength_(maxLength)
    {
    }

    EnabledState enabled;

    const std::string& text() const { return value(); }
    void setText(const std::string& text) { set(text); }
    std::size_t maxLength() const { return maxLength_; }

    // Assigns the text, then selects all of it so that the next keystroke replaces it.
    void reset(const std::string& text)
    {
        set(text);
        notify(selectAllViews_);
    }
    void watchSelectAll(std::function<void()> view) { selectAllViews_.push_back(std::move(view)); }

private:
    std::size_t maxLength_;
    std::vector<std::function<void()>> selectAllViews_;
};

} // namespace tolvex
