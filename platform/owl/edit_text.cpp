/*
 * Keeps the text and selection of an edit field and applies caret moves, insertions and deletions
 * to them. Anchor and caret are offsets into text_; an extending move shifts the caret and leaves
 * the anchor. Lines end in "\r\n", which the caret crosses in one step. The erase methods select
 * one step when nothing is selected, then call insert with an empty string. Lines and columns
 * count from 0 and are found by scanning the text, so an edit has no line table to update.
 */
#include "platform/owl/edit_text.h"

#include <algorithm>

namespace platform {

namespace {

// Punctuation counts as part of a word; blanks, tabs and line ends separate words.
bool is_word(char c)
{
    return c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

// A single-line field takes only the first line of what is put in.
std::string first_line(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

EditText::EditText(std::string text, std::size_t limit, bool multiline)
    : text_(multiline ? std::move(text) : first_line(text)), limit_(limit), multiline_(multiline)
{
    // A limit of 0 means no limit.
    if (limit_ != 0 && text_.size() > limit_)
        text_.resize(limit_);
}

// Clamps to the text, then steps back out of a line end: in "ab\r\ncd", 3 becomes 2 and 50 becomes
// 6.
std::size_t EditText::kept(std::size_t at) const
{
    at = std::min(at, text_.size());
    if (at > 0 && at < text_.size() && text_[at - 1] == '\r' && text_[at] == '\n')
        --at;
    return at;
}

void EditText::select(std::size_t anchor, std::size_t caret)
{
    anchor_ = kept(anchor);
    caret_ = kept(caret);
    goal_column_ = -1;
}

void EditText::move(Move how, bool extend)
{
    std::size_t at = caret_;
    int line = line_of(at);
    int goal = goal_column_;
    switch (how) {
    case Move::left:
        if (at > 0)
            at -= (at >= 2 && text_.compare(at - 2, 2, "\r\n") == 0) ? 2 : 1;
        break;
    case Move::right:
        if (at < text_.size())
            at += text_.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        break;
    case Move::word_left:
        // Blanks first, then the word: in "one two", 7 goes to 4 and 4 goes to 0.
        while (at > 0 && !is_word(text_[at - 1]))
            --at;
        while (at > 0 && is_word(text_[at - 1]))
            --at;
        break;
    case Move::word_right:
        while (at < text_.size() && is_word(text_[at]))
            ++at;
        while (at < text_.size() && !is_word(text_[at]))
            ++at;
        break;
    case Move::line_start: at = line_start(line); break;
    case Move::line_end: at = line_end(line); break;
    case Move::text_start: at = 0; break;
    case Move::text_end: at = text_.size(); break;
    case Move::up:
    case Move::down: {
        int target = line + (how == Move::up ? -1 : 1);
        // The column is taken at the first vertical move and kept for the next ones: from column
        // 5, through a line of 2 characters, to a longer line, the caret goes to 2 and then back
        // to 5.
        if (goal < 0)
            goal = column_of(at);
        if (target >= 0 && target < line_count())
            at = place_at(target, goal);
        break;
    }
    }
    caret_ = kept(at);
    if (!extend)
        anchor_ = caret_;
    goal_column_ = (how == Move::up || how == Move::down) ? goal : -1;
}

void EditText::select_word(std::size_t at)
{
    at = kept(at);
    std::size_t start = at, end = at;
    // At the end of the text the character before decides. The run may be blanks: in "one two", 5
    // selects 4 to 7, and 3 selects the space.
    bool word = at < text_.size() ? is_word(text_[at]) : (at > 0 && is_word(text_[at - 1]));
    while (start > 0 && is_word(text_[start - 1]) == word && text_[start - 1] != '\n')
        --start;
    while (end < text_.size() && is_word(text_[end]) == word && text_[end] != '\r')
        ++end;
    select(start, end);
}

bool EditText::insert(const std::string& text)
{
    std::string piece = multiline_ ? text : first_line(text);
    std::size_t start = selection_start();
    // What stays once the selection is replaced: with a limit of 10, 8 characters and 3 of them
    // selected, 5 stay and 5 more fit.
    std::size_t rest = text_.size() - (selection_end() - start);
    if (limit_ != 0)
        piece.resize(std::min(piece.size(), limit_ > rest ? limit_ - rest : 0));
    // A line end is never cut in two.
    if (!piece.empty() && piece.back() == '\r' && text.size() > piece.size())
        piece.pop_back();
    // Nothing fits, so the selection is left as it was. An empty text goes on, as that is how a
    // selection is deleted.
    if (piece.empty() && !text.empty())
        return false;
    text_.replace(start, selection_end() - start, piece);
    caret_ = anchor_ = start + piece.size();
    goal_column_ = -1;
    return true;
}

bool EditText::erase_backward()
{
    if (!has_selection()) {
        if (caret_ == 0)
            return false;
        move(Move::left, true);
    }
    insert(std::string());
    return true;
}

bool EditText::erase_forward()
{
    if (!has_selection()) {
        if (caret_ == text_.size())
            return false;
        move(Move::right, true);
    }
    insert(std::string());
    return true;
}

// An empty text has one line, and a line end at the very end opens another.
int EditText::line_count() const
{
    int count = 1;
    for (std::size_t at = text_.find("\r\n"); at != std::string::npos; at = text_.find("\r\n", at + 2))
        ++count;
    return count;
}

int EditText::line_of(std::size_t at) const
{
    int line = 0;
    for (std::size_t end = text_.find("\r\n"); end != std::string::npos && end < at; end = text_.find("\r\n", end + 2))
        ++line;
    return line;
}

int EditText::column_of(std::size_t at) const
{
    return static_cast<int>(at - line_start(line_of(at)));
}

// A line past the last gives the end of the text.
std::size_t EditText::line_start(int line) const
{
    std::size_t at = 0;
    for (int i = 0; i < line; ++i) {
        std::size_t end = text_.find("\r\n", at);
        if (end == std::string::npos)
            return text_.size();
        at = end + 2;
    }
    return at;
}

std::size_t EditText::line_end(int line) const
{
    std::size_t end = text_.find("\r\n", line_start(line));
    return end == std::string::npos ? text_.size() : end;
}

std::size_t EditText::place_at(int line, int column) const
{
    line = std::clamp(line, 0, line_count() - 1);
    std::size_t start = line_start(line);
    return std::min(start + static_cast<std::size_t>(std::max(column, 0)), line_end(line));
}

}  // namespace platform
