// The About page, and the hidden way to the development options.
#include "core/dialogs/about.h"

#include "core/dialogs/about_ids.h"
#include "core/page/prop_sheet.h"
#include "core/page_entries.h"
#include "foundation/data_set.h"
#include "model/printer_model.h"
#include "services/resource_file.h"

namespace {

// While they are held, the information button opens the development options in place of the report.
constexpr unsigned kDevelopmentKeys = ModifierKey::kControl | ModifierKey::kAlt | ModifierKey::kShift;

}  // namespace

void ppAbout::Init()
{
    prtpage::Init();
    m_makerPicture.Attach(this, IDC_MAKER_PICTURE);
    m_editionPicture.Attach(this, IDC_EDITION_PICTURE);
}

void ppAbout::UpdateControls(bool all)
{
    if (!all)
        return;
    for (HWND child = GetWindow(GetHandle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ExpandControlSymbols(child);
    ShowPictures();
}

void ppAbout::ShowPictures()
{
    OResourceFile* archive = GetModel().GetResourceFile();
    ODataSet edition;
    GetModel().LoadOemData(edition);
    m_makerPicture.SetBitmapFileImage(archive->GetData(edition.GetRawValue("About.Graphic.Corvane")));
    m_editionPicture.SetBitmapFileImage(archive->GetData(edition.GetRawValue("About.Graphic.OEM")));
}

CommandResult ppAbout::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDC_LICENSE: return ShowLicense();
    case IDC_INFORMATION: return AreKeysDown(kDevelopmentKeys) ? ShowDevelopmentOptions() : ShowInformation();
    default: return kNotHandled;
    }
}

CommandResult ppAbout::ShowLicense()
{
    ShowHelpTopic("/base/License.html");
    return kHandled;
}

CommandResult ppAbout::ShowInformation()
{
    RunModalDialog(kInformationDialog);
    return kHandled;
}

CommandResult ppAbout::ShowDevelopmentOptions()
{
    prtPropSheet sheet(GetOwner(), "Development Options");
    sheet.AddPage(kDevelopmentControlPage);
    sheet.AddPage(kDevelopmentPerformancePage);
    sheet.AddPage(kDevelopmentOutputPage);
    sheet.AddPage(kDevelopmentMonitorPage);
    sheet.Show(GetHandle());
    return kHandled;
}
