/*
 * Builds a dialog from a data block, lists a folder through a pattern, and writes the chosen name
 * back once it is accepted. Fill is what brings the list and the folder label in line with folder_
 * and pattern_, so a change to either must be followed by it. Names go through resolve_path before
 * the file system is asked about them, and through program_name on the way back to the dialog. The
 * data block is held by reference and must outlive the dialog; CmOk writes to it just before
 * closing, so a cancelled dialog leaves the name and FilterIndex as they were.
 */
#include "platform/owl/file_dialog.h"

#include "platform/owl/dialog_keys.h"
#include "platform/owl/path_lines.h"

#include "platform/runtime/dos_path.h"
#include "platform/runtime/file_names.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kIdNom = 1152;
constexpr int kIdListe = 1120;
constexpr int kIdTypes = 1136;
// The height with a folder label of one line; ShowFolder adds grown_ to it.
constexpr int kHeight = 300;
constexpr int kFolderHeight = 16;  // one line of the folder

std::string lower(std::string text)
{
    // The cast to unsigned char matters: tolower is undefined for the negative values that
    // accented letters have where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One pattern against a name, both in lower case: '*' stands for any run of characters, '?' for one.
bool matches_one(const char* pattern, const char* name)
{
    for (; *pattern != '\0'; ++pattern, ++name) {
        if (*pattern == '*') {
            // The star first stands for nothing, then for one character more each time, the rest
            // of the pattern being tried at each place. For "*.img" against "a.img", ".img" fails
            // at "a" and matches one step on. The end of the name is tried too, so a final star
            // matches.
            for (const char* rest = name;; ++rest) {
                if (matches_one(pattern + 1, rest))
                    return true;
                if (*rest == '\0')
                    return false;
            }
        }
        if (*name == '\0' || (*pattern != '?' && *pattern != *name))
            return false;
    }
    return *name == '\0';
}

// "*.IMG;*.BMP" against a name, ignoring case; "*" and "*.*" take everything.
bool matches(const std::string& patterns, const std::string& name)
{
    const std::string lowered = lower(name);
    std::size_t start = 0;
    // The comparison includes the end of the string, so an empty list of patterns still gives one
    // empty pattern, which takes every name.
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        std::string pattern = lower(patterns.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // "*.*" needs its own test: matches_one would ask for a dot, and refuse a name such as
        // "readme".
        if (pattern == "*" || pattern == "*.*" || pattern.empty() || matches_one(pattern.c_str(), lowered.c_str()))
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

bool is_pattern(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

// The filter's "description|pattern|" pairs, as given; a description with no pattern is no type.
std::vector<std::pair<std::string, std::string>> types_of(const std::string& filter)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Stopping at the end means a closing '|' adds no empty field: "Images|*.bmp|" gives two
    // fields, thus one pair.
    while (start < filter.size()) {
        const std::size_t end = filter.find('|', start);
        fields.push_back(filter.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> types;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        types.emplace_back(fields[i], fields[i + 1]);
    return types;
}

// A folder, named as the program names it, shown whole from the root, as Windows shows "c:\vorn", not
// as "." or a relative path.
std::string whole_folder(const std::string& folder)
{
    // weakly_canonical accepts a path whose last parts do not exist and works out "..", which
    // EvList relies on to go up a folder. If it fails or gives nothing, the folder comes back as
    // it was named.
    std::error_code error;
    const fs::path whole = fs::weakly_canonical(fs::absolute(runtime::resolve_path(folder.c_str()), error), error);
    return !error && !whole.empty() ? runtime::program_name(whole.string()) : folder;
}

}  // namespace

// A maxPath below 1 is raised to 1, so the buffer has room for its closing zero. FileName points
// into FileNameBuffer, which must therefore not be resized. InitialDir and DefExt are kept as
// pointers: their strings must live as long as they are used.
TOpenSaveDialog::TData::TData(DWORD flags, const char* filter, char*, char* initialDir, char* defExt, int maxPath)
    : Flags(flags), FileNameBuffer(static_cast<std::size_t>(std::max(maxPath, 1)), '\0'),
      FileName(FileNameBuffer.data()), InitialDir(initialDir), DefExt(defExt), MaxPath(std::max(maxPath, 1))
{
    SetFilter(filter);
}

void TOpenSaveDialog::TData::SetFilter(const char* filter)
{
    Filter = filter != nullptr ? filter : "";
}

TOpenSaveDialog::TOpenSaveDialog(TWindow* parent, TData& data, bool save, const char* title)
    : TDialog(parent, TResId()), data_(data), save_(save)
{
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Attr.W = 360;
    Attr.H = kHeight;
    // Centred on a screen of 640 by 480: X is (640 - 360) / 2 = 140 and Y is (480 - 300) / 2 = 90.
    Attr.X = (640 - Attr.W) / 2;
    Attr.Y = (480 - Attr.H) / 2;
    SetCaption(title);
    folder_ = whole_folder(data.InitialDir != nullptr && data.InitialDir[0] != '\0' ? data.InitialDir : ".");
    folder_label_ = new TStatic(this, -1, folder_.c_str(), 10, 6, 330, kFolderHeight);
    // One less than MaxPath, which leaves a place for the closing zero.
    name_ = new TEdit(this, kIdNom, data.FileName, 10, 26, 330, 24, static_cast<unsigned>(data.MaxPath - 1));
    list_ = new TListBox(this, kIdListe, 10, 56, 224, 9 * 16 + 2);
    new TStatic(this, -1, "Types de fichiers :", 10, 208, 224, 16);
    types_ = new TComboBox(this, kIdTypes, 10, 226, 224, 24 + 4 * 16, CBS_DROPDOWNLIST, 0);
    // The buttons hold "Enregistrer" whole inside the default button's double frame.
    new TButton(this, IDOK, save ? "&Enregistrer" : "&Ouvrir", 242, 56, 100, 26, true);
    new TButton(this, IDCANCEL, "Annuler", 242, 90, 100, 26);
    for (const auto& [description, pattern] : types_of(data.Filter)) {
        types_->AddString(description.c_str());
        // patterns_ must stay in the order of the combo box's strings, since EvTypes uses the
        // selection as an index into it.
        patterns_.push_back(pattern);
    }
    // FilterIndex counts the types from 1; one out of their range is the first.
    const std::size_t chosen = data.FilterIndex >= 1 && static_cast<std::size_t>(data.FilterIndex) <= patterns_.size()
                                   ? static_cast<std::size_t>(data.FilterIndex - 1)
                                   : 0;
    if (!patterns_.empty()) {
        types_->SetSelIndex(static_cast<int>(chosen));
        pattern_ = patterns_[chosen];
    } else {
        pattern_ = "*.*";
    }
}

void TOpenSaveDialog::SetupWindow()
{
    TDialog::SetupWindow();
    // Fill measures the label and fills the list, so it needs their windows and comes after the
    // base class's set-up.
    Fill();
    // With no name given, the field shows the pattern; the focus starts there, its text selected.
    if (data_.FileName[0] == '\0')
        ShowPattern();
    else
        FocusDialogControl(name_->HWindow);
}

bool TOpenSaveDialog::Find(TEventInfo& info)
{
    static const TResponseTable table{OnChildNotify(kIdListe, &TOpenSaveDialog::EvList),
                                      OnChildNotify(kIdTypes, &TOpenSaveDialog::EvTypes)};
    return table.Find(*this, info) || TDialog::Find(info);
}

void TOpenSaveDialog::ShowPattern()
{
    name_->SetText(pattern_.c_str());
    FocusDialogControl(name_->HWindow);
}

void TOpenSaveDialog::EvTypes(UINT code)
{
    const int chosen = types_->GetSelIndex();
    // A negative index means no type is selected, and would be no valid index into patterns_.
    if (code != CBN_SELCHANGE || chosen < 0)
        return;
    pattern_ = patterns_[static_cast<std::size_t>(chosen)];
    // The field shows the pattern without taking the focus from the types.
    name_->SetText(pattern_.c_str());
    Fill();
}

void TOpenSaveDialog::Fill()
{
    list_->ClearList();
    ShowFolder();
    // ".." is put first and left out of the sort below, so the way up stays at the head of the
    // list.
    std::vector<std::string> folders{".."};
    std::vector<std::string> files;
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty range instead of an
    // exception, and the list then holds just "[..]".
    for (const fs::directory_entry& entry : fs::directory_iterator(runtime::resolve_path(folder_.c_str()), error)) {
        std::string name = runtime::program_name(entry.path().filename().string());
        if (entry.is_directory(error))
            folders.push_back(name);
        else if (matches(pattern_, name))
            files.push_back(name);
    }
    std::sort(folders.begin() + 1, folders.end());
    std::sort(files.begin(), files.end());
    // The value 1 marks a folder. EvList goes by this mark and not by the brackets, which a file's
    // name may also have.
    for (const std::string& f : folders)
        list_->SetItemData(list_->AddString(("[" + f + "]").c_str()), 1);
    for (const std::string& f : files)
        list_->AddString(f.c_str());
}

void TOpenSaveDialog::ShowFolder()
{
    TClientDC dc(folder_label_->HWindow);
    // The text must be measured in the font the label is drawn with, or the lines would break at
    // the wrong places.
    const HFONT font = handle_from_number<HFONT>(static_cast<std::uintptr_t>(folder_label_->SendMessage(WM_GETFONT)));
    if (font != nullptr)
        ::SelectObject(dc, font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(metrics);
    // At least 1, since the height is a divisor below.
    const int line = std::max(1, static_cast<int>(metrics.tmHeight));
    const int screen = GetSystemMetrics(SM_CYSCREEN);
    // As many lines as the screen has room for, the dialog's usual height holding one.
    const int most_lines = (screen - kHeight + kFolderHeight) / line;
    const std::vector<std::string> lines =
        platform::path_lines(folder_, folder_label_->Attr.W, most_lines, [&](std::string_view text) {
            return dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx;
        });
    std::string text;
    for (const std::string& l : lines)
        text += (text.empty() ? "" : "\n") + l;
    folder_label_->SetText(text.c_str());

    const int height = std::max(kFolderHeight, static_cast<int>(lines.size()) * line);
    // The change since the last call, not the whole growth. Three lines of 16 after one give 48 -
    // 16 - 0 = 32; going back to one line gives 16 - 16 - 32 = -32, and the controls move up
    // again.
    const int more = height - kFolderHeight - grown_;
    if (more == 0)
        return;
    grown_ += more;
    const TWindowAttr label = folder_label_->Attr;
    folder_label_->MoveWindow(label.X, label.Y, label.W, height, true);
    for (TWindow* child : Children())
        if (child != folder_label_)
            child->MoveWindow(child->Attr.X, child->Attr.Y + more, child->Attr.W, child->Attr.H, true);
    // The dialog grows about its middle, kept on the screen.
    const TRect frame = GetWindowRect();
    const int h = kHeight + grown_;
    // Half the growth goes above: a top of 90 growing by 32 becomes 74. The inner max keeps the
    // upper bound from falling below 0, as std::clamp requires, when the dialog is taller than the
    // screen.
    MoveWindow(frame.left, std::clamp(frame.top - more / 2, 0, std::max(0, screen - h)), frame.Width(), h, true);
}

void TOpenSaveDialog::EvList(UINT code)
{
    int index = list_->GetSelIndex();
    if (index < 0)
        return;
    std::string text = list_->GetString(index);
    bool folder = list_->GetItemData(index) == 1;
    // Takes off the brackets Fill added: "[..]" has 4 characters, and the 2 from position 1 are
    // "..".
    if (folder)
        text = text.substr(1, text.size() - 2);
    // Selecting a folder leaves the name field alone; it takes a double click to open one.
    if (code == LBN_SELCHANGE && !folder)
        name_->SetText(text.c_str());
    if (code == LBN_DBLCLK) {
        if (folder) {
            folder_ = whole_folder((fs::path(folder_) / text).string());
            Fill();
        } else {
            // CmOk reads the name field, so this counts on LBN_SELCHANGE having put the file's
            // name there.
            CmOk();
        }
    }
}

int TOpenSaveDialog::Box(const std::string& text, UINT style)
{
    const int answer = MessageBox(text.c_str(), GetCaption(), style);
    // Whatever had the focus, the name is what the person corrects next.
    FocusDialogControl(name_->HWindow);
    return answer;
}

// Decides whether the dialog may close with this name. A missing file is refused only when
// opening, an existing one is asked about only when saving, and each only if its flag is set. Any
// answer but Yes keeps the dialog open.
bool TOpenSaveDialog::Accept(const std::string& path)
{
    std::error_code error;
    bool exists = fs::exists(runtime::resolve_path(path.c_str()), error);
    if ((data_.Flags & OFN_FILEMUSTEXIST) != 0 && !save_ && !exists) {
        Box(path + "\nFichier introuvable.", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (save_ && exists && (data_.Flags & OFN_OVERWRITEPROMPT) != 0)
        return Box(path + " existe déjà.\nVoulez-vous le remplacer ?", MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    return true;
}

// The order of the tests matters: a folder is entered, then a pattern is listed, and only what is
// neither goes on to the length check and Accept. An empty field does nothing.
void TOpenSaveDialog::CmOk()
{
    std::string typed = name_->Text();
    if (typed.empty())
        return;
    fs::path path = runtime::translate_path(typed.c_str());
    // A relative name is taken from the folder shown, not from the process's current directory.
    if (path.is_relative())
        path = fs::path(folder_) / path;
    std::error_code error;
    if (fs::is_directory(runtime::resolve_path(path.string().c_str()), error)) {
        folder_ = whole_folder(path.string());
        Fill();
        ShowPattern();
        return;
    }
    std::string full = runtime::program_name(runtime::resolve_path(path.string().c_str()));
    // A pattern lists its files, in the folder it names; it is never a file's name.
    if (is_pattern(path.filename().string())) {
        if (!fs::is_directory(runtime::resolve_path(path.parent_path().string().c_str()), error)) {
            Box(full + "\nFichier introuvable.", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The selected type stays as it was, so FilterIndex later reports that type and not the
        // typed pattern.
        pattern_ = path.filename().string();
        folder_ = whole_folder(path.parent_path().string());
        Fill();
        ShowPattern();
        return;
    }
    // A name cut to fit would be another file's name: a name too long is refused.
    if (full.size() >= static_cast<std::size_t>(data_.MaxPath)) {
        Box(full + "\nNom trop long : " + std::to_string(data_.MaxPath - 1) + " caractères au plus.",
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!Accept(full))
        return;
    // std::string::copy writes no closing zero, hence the next line. The length check above
    // guarantees that both fit.
    full.copy(data_.FileName, full.size());
    data_.FileName[full.size()] = '\0';
    // With no type selected, FilterIndex keeps its value; otherwise it counts from 1.
    if (types_->GetSelIndex() >= 0)
        data_.FilterIndex = types_->GetSelIndex() + 1;
    TDialog::CmOk();
}
