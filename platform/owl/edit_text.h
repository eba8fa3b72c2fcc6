#pragma once

// What an edit field holds and how a person's keys change it, apart from
// drawing: the text, the caret and the selection (from the anchor to the
// caret). Lines of a multi-line text end with CR LF, which the caret steps
// over as one place; a single-line text keeps only the first line of what is
// put in. A limit (0: none) bounds the length: what does not fit is left out.

#include <algorithm>
#include <cstddef>
#include <string>

namespace platform {

class EditText {
public:
    enum class Move { left, right, word_left, word_right, line_start, line_end, up, down, text_start, text_end };

    EditText(std::string text = std::string(), std::size_t limit = 0, bool multiline = false);

    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selection_start() const { return std::min(anchor_, caret_); }
    std::size_t selection_end() const { return std::max(anchor_, caret_); }
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected() const { return text_.substr(selection_start(), selection_end() - selection_start()); }

    // Anchor and caret, each kept inside the text and off the middle of a line end.
    void select(std::size_t anchor, std::size_t caret);
    // Moves the caret; with `extend` the anchor stays (Shift held), else the selection goes.
    void move(Move how, bool extend);
    // The column that moves up and down keep to, across lines too short for it (-1: the caret's own).
    int goal_column() const { return goal_column_; }
    void keep_goal_column(int column) { goal_column_ = column; }
    // The word around a place, as a double click selects it.
    void select_word(std::size_t at);

    // Puts text in place of the selection, as much as the limit lets in; false when nothing could go in.
    bool insert(const std::string& text);
    // Backspace and Delete: the selection, else one place before or after the caret; false when nothing went.
    bool erase_backward();
    bool erase_forward();

    // Lines and columns (columns count characters from the start of the line).
    int line_count() const;
    int line_of(std::size_t at) const;
    int column_of(std::size_t at) const;
    std::size_t line_start(int line) const;
    std::size_t line_end(int line) const;  // before its CR LF
    // The place nearest a line and column (a mouse click, a move up or down).
    std::size_t place_at(int line, int column) const;

private:
    std::size_t kept(std::size_t at) const;

    std::string text_;
    std::size_t limit_;
    bool multiline_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    int goal_column_ = -1;  // the column moves up and down keep to
};

}  // namespace platform
