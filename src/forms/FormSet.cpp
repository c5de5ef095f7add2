/*
 * Creates the program's windows in a fixed order and owns them until the end. CreateForms() makes
 * each window, hands it to the set through adopt() and stores the plain pointer in Forms, so a
 * later constructor finds the earlier windows there. The set keeps a reference to Forms, which
 * therefore has to outlive it.
 */
#include "FormSet.h"

#include "Forms.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

namespace zifarion {

// Pops from the back because the vector's own destructor promises no such order. While a window is
// being freed, those made before it still exist.
FormSet::~FormSet()
{
    while (!m_windows.empty())
        m_windows.pop_back();
    m_forms = Forms{};
}

// The test runs before the push, so the first window alone keeps Qt's default of ending the
// program on close. The form must not be null.
void FormSet::keep(std::unique_ptr<TForm> form)
{
    if (!m_windows.empty())
        form->setAttribute(Qt::WA_QuitOnClose, false);
    m_windows.push_back(std::move(form));
}

// The pointers do not own the windows and are valid only as long as the set is.
std::vector<TForm*> FormSet::windows() const
{
    std::vector<TForm*> result;
    for (const auto& window : m_windows)
        result.push_back(window.get());
    return result;
}

std::unique_ptr<FormSet> CreateForms(Forms& forms, Platform& platform)
{
    // TForm1 comes first: the first window made is the main window, and its
    // creation starts the music. Each later window may look at the ones before.
    auto set = std::make_unique<FormSet>(forms);
    // Refers to the library inside the set, which stays in place when the unique_ptr is returned.
    // If a constructor below throws, the set frees the windows made so far and clears Forms.
    const TextLibrary& library = set->library();
    forms.Form1 = set->adopt(std::make_unique<TForm1>(forms, platform));
    forms.Form2 = set->adopt(std::make_unique<TForm2>(forms, platform, library));
    forms.Form3 = set->adopt(std::make_unique<TForm3>(forms, platform, library));
    forms.Form4 = set->adopt(std::make_unique<TForm4>(forms, platform, library));
    forms.Form5 = set->adopt(std::make_unique<TForm5>(forms, platform, library));
    forms.Form6 = set->adopt(std::make_unique<TForm6>(forms, platform, library));
    forms.Form7 = set->adopt(std::make_unique<TForm7>(forms, platform, library));
    forms.Form8 = set->adopt(std::make_unique<TForm8>(forms, platform, library));
    forms.Form9 = set->adopt(std::make_unique<TForm9>(forms, platform, library));
    forms.Form10 = set->adopt(std::make_unique<TForm10>(forms, platform, library));
    forms.Form11 = set->adopt(std::make_unique<TForm11>(forms, platform));
    forms.Form12 = set->adopt(std::make_unique<TForm12>(forms, platform));
    forms.Form13 = set->adopt(std::make_unique<TForm13>(forms, platform));
    forms.Form14 = set->adopt(std::make_unique<TForm14>(forms, platform));
    return set;
}

} // namespace zifarion
