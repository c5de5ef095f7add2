#pragma once

#include "TForm.h"

#include "textlib/TextLibrary.h"

#include <memory>
#include <vector>

namespace zifarion {

struct Forms;

// Owns the program's windows for the whole run. It frees them in the reverse
// order of their creation and then clears the references in Forms, so no
// reference outlives its window.
class FormSet {
public:
    explicit FormSet(Forms& forms) : m_forms(forms) {}
    ~FormSet();
    FormSet(const FormSet&) = delete;
    FormSet& operator=(const FormSet&) = delete;

    // Takes over a newly made window and hands it back for its reference. The
    // first window taken is the main window; closing any other one never ends
    // the program.
    template <typename Form> Form* adopt(std::unique_ptr<Form> form)
    {
        Form* window = form.get();
        keep(std::move(form));
        return window;
    }

    // The windows in the order they were made.
    std::vector<TForm*> windows() const;

    // Where the topic windows read their texts.
    const TextLibrary& library() const { return m_library; }

private:
    void keep(std::unique_ptr<TForm> form);

    Forms& m_forms;
    TextLibrary m_library;
    std::vector<std::unique_ptr<TForm>> m_windows;
};

// Makes every window of the program, hidden, in the order of their numbers,
// and fills in their references.
std::unique_ptr<FormSet> CreateForms(Forms& forms, Platform& platform);

} // namespace zifarion
