#include "platform/owl/file_dialog.h"

#include "platform/owl/dialog_keys.h"

#include "platform/runtime/dos_path.h"
#include "platform/runtime/file_names.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kIdNom = 1152;
constexpr int kIdListe = 1120;

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "*.IMG;*.BMP" against a name, ignoring case; "*" and "*.*" take everything.
bool matches(const std::string& patterns, const std::string& name)
{
    std::string lowered = lower(name);
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        std::string pattern = lower(patterns.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (pattern == "*" || pattern == "*.*" || pattern.empty())
            return true;
        if (pattern.rfind("*.", 0) == 0) {
            std::string extension = pattern.substr(1);
            if (lowered.size() >= extension.size() &&
                lowered.compare(lowered.size() - extension.size(), extension.size(), extension) == 0)
                return true;
        } else if (pattern == lowered) {
            return true;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

// A folder, named as the program names it, shown whole from the root, as Windows shows "c:\vorn", not
// as "." or a relative path.
std::string whole_folder(const std::string& folder)
{
    std::error_code error;
    const fs::path whole = fs::weakly_canonical(fs::absolute(runtime::resolve_path(folder.c_str()), error), error);
    return !error && !whole.empty() ? runtime::program_name(whole.string()) : folder;
}

}  // namespace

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
    Attr.H = 300;
    Attr.X = (640 - Attr.W) / 2;
    Attr.Y = (480 - Attr.H) / 2;
    SetCaption(title);
    folder_ = whole_folder(data.InitialDir != nullptr && data.InitialDir[0] != '\0' ? data.InitialDir : ".");
    folder_label_ = new TStatic(this, -1, folder_.c_str(), 10, 6, 330, 16);
    name_ = new TEdit(this, kIdNom, data.FileName, 10, 26, 330, 24, static_cast<unsigned>(data.MaxPath - 1));
    // The buttons hold "Enregistrer" whole inside the default button's double frame.
    list_ = new TListBox(this, kIdListe, 10, 56, 224, 200);
    new TButton(this, IDOK, save ? "&Enregistrer" : "&Ouvrir", 242, 56, 100, 26, true);
    new TButton(this, IDCANCEL, "Annuler", 242, 90, 100, 26);
}

void TOpenSaveDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Fill();
    // The name field starts with the focus and its text selected whole, so a name typed replaces it.
    FocusDialogControl(name_->HWindow);
}

bool TOpenSaveDialog::Find(TEventInfo& info)
{
    static const TResponseTable table{OnChildNotify(kIdListe, &TOpenSaveDialog::EvList)};
    return table.Find(*this, info) || TDialog::Find(info);
}

std::string TOpenSaveDialog::Pattern() const
{
    // Fields alternate description, pattern; FilterIndex counts the pairs from 1.
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < data_.Filter.size()) {
        std::size_t end = data_.Filter.find('|', start);
        fields.push_back(data_.Filter.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::size_t at = static_cast<std::size_t>(std::max(data_.FilterIndex, 1) - 1) * 2 + 1;
    return at < fields.size() ? fields[at] : "*";
}

void TOpenSaveDialog::Fill()
{
    list_->ClearList();
    folder_label_->SetText(folder_.c_str());
    std::vector<std::string> folders{".."};
    std::vector<std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(runtime::resolve_path(folder_.c_str()), error)) {
        std::string name = runtime::program_name(entry.path().filename().string());
        if (entry.is_directory(error))
            folders.push_back(name);
        else if (matches(Pattern(), name))
            files.push_back(name);
    }
    std::sort(folders.begin() + 1, folders.end());
    std::sort(files.begin(), files.end());
    for (const std::string& f : folders)
        list_->SetItemData(list_->AddString(("[" + f + "]").c_str()), 1);
    for (const std::string& f : files)
        list_->AddString(f.c_str());
}

void TOpenSaveDialog::EvList(UINT code)
{
    int index = list_->GetSelIndex();
    if (index < 0)
        return;
    std::string text = list_->GetString(index);
    bool folder = list_->GetItemData(index) == 1;
    if (folder)
        text = text.substr(1, text.size() - 2);
    if (code == LBN_SELCHANGE && !folder)
        name_->SetText(text.c_str());
    if (code == LBN_DBLCLK) {
        if (folder) {
            folder_ = whole_folder((fs::path(folder_) / text).string());
            Fill();
        } else {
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

void TOpenSaveDialog::CmOk()
{
    std::string typed = name_->Text();
    if (typed.empty())
        return;
    fs::path path = runtime::translate_path(typed.c_str());
    if (path.is_relative())
        path = fs::path(folder_) / path;
    std::error_code error;
    if (fs::is_directory(runtime::resolve_path(path.string().c_str()), error)) {
        folder_ = whole_folder(path.string());
        name_->SetText("");
        Fill();
        return;
    }
    std::string full = runtime::program_name(runtime::resolve_path(path.string().c_str()));
    // A name cut to fit would be another file's name: a name too long is refused.
    if (full.size() >= static_cast<std::size_t>(data_.MaxPath)) {
        Box(full + "\nNom trop long : " + std::to_string(data_.MaxPath - 1) + " caractères au plus.",
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!Accept(full))
        return;
    full.copy(data_.FileName, full.size());
    data_.FileName[full.size()] = '\0';
    TDialog::CmOk();
}
