#pragma once

// The open and save dialogs: our own dialog window with the current folder
// (whole, on as many lines as it needs, the dialog growing with it), a name field, a list of the folder's folders and of its files matching the
// pattern, and the list of file types the filter gives ("Types de fichiers").
// Choosing a type shows its pattern in the name field and lists its files; a
// pattern typed in the name field ('*' and '?', ignoring case; in a folder
// when it names one) lists its files instead of choosing one. Confirmed, the
// full name goes into the data block and the type chosen into FilterIndex.

#include "platform/owl/combo_box.h"
#include "platform/owl/dialog.h"
#include "platform/owl/list_box.h"

#include <string>
#include <vector>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class TOpenSaveDialog : public TDialog {
public:
    // The data block the programs keep between dialogs.
    struct TData {
        explicit TData(DWORD flags = 0, const char* filter = nullptr, char* customFilter = nullptr,
                       char* initialDir = nullptr, char* defExt = nullptr, int maxPath = 260);
        TData(const TData&) = delete;
        TData& operator=(const TData&) = delete;
        // "description|pattern|description|pattern|": the patterns separated by ';'.
        void SetFilter(const char* filter);

        DWORD Flags;
        std::vector<char> FileNameBuffer;
        char* FileName;
        std::string Filter;
        int FilterIndex = 1;  // 1 for the first pattern
        char* InitialDir;
        char* DefExt;
        int MaxPath;
    };

    TOpenSaveDialog(TWindow* parent, TData& data, bool save, const char* title);

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void CmOk() override;
    const std::string& Folder() const { return folder_; }
    const TListBox& List() const { return *list_; }
    const TStatic& FolderLabel() const { return *folder_label_; }

private:
    void Fill();
    // The folder whole in its label, on as many lines as it needs, the controls under it moved down and the
    // dialog grown to make room, within the screen.
    void ShowFolder();
    void EvList(UINT code);
    void EvTypes(UINT code);
    // The name field shows the pattern, selected, so that a name typed replaces it.
    void ShowPattern();
    bool Accept(const std::string& path);
    // A box of the dialog's own, then the name field has the focus, its text selected to be typed over.
    int Box(const std::string& text, UINT style);

    TData& data_;
    bool save_;
    std::string folder_;
    std::vector<std::string> patterns_;  // of the types, in their order
    std::string pattern_;                // what the list shows
    TStatic* folder_label_;
    int grown_ = 0;  // the height the folder's lines add to the dialog
    TEdit* name_;
    TListBox* list_;
    TComboBox* types_;
};

class TFileOpenDialog : public TOpenSaveDialog {
public:
    TFileOpenDialog(TWindow* parent, TData& data, const char* title = "Ouvrir")
        : TOpenSaveDialog(parent, data, false, title)
    {
    }
};

class TFileSaveDialog : public TOpenSaveDialog {
public:
    TFileSaveDialog(TWindow* parent, TData& data, const char* title = "Enregistrer sous")
        : TOpenSaveDialog(parent, data, true, title)
    {
    }
};
