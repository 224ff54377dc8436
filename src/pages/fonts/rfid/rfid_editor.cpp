// The dialog in which an RFID font is created or changed.
#include "core/common_ids.h"
#include "core/prtui.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/datafonts/rfid_variant_list.h"
#include "foundation/arithmetic.h"
#include "model/rfid_capabilities.h"
#include "pages/fonts/barcode/choice_list.h"
#include "pages/fonts/barcode/data_font_editor.h"
#include "pages/fonts/barcode/data_font_editor_ids.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/renderer_queries.h"
#include "pages/fonts/rfid/rfid_editor_ids.h"
#include "toolkit/edit.h"

#include <cstdint>
#include <utility>

namespace {

// Edits a private copy of an RFID font and writes it to the published record only in WriteBack. A
// command changes the copy and marks in m_stale the controls that no longer match it. The next
// UpdateControls fits the copy to the model, takes the marks and rewrites just the marked
// controls. Variants, modes, segments, write protection and the start block depend on the tag
// type, so a new tag type marks everything.
constexpr int kRfidModeCount = 4;
constexpr int kOtherVariant = 0;  // the user types its name

struct SegmentName {
    uint16_t Segment;
    unsigned TextId;
};

// FillSegments offers an entry when its value shares a bit with the model's mask, in the order of
// this table.
constexpr SegmentName kSegmentNames[] = {
    {RfidSegment::kAll, IDS_RFID_SEGMENT_ALL},         {RfidSegment::kHeader, IDS_RFID_SEGMENT_HEADER},
    {RfidSegment::kData, IDS_RFID_SEGMENT_DATA},       {RfidSegment::kEpc, IDS_RFID_SEGMENT_EPC},
    {RfidSegment::kTid, IDS_RFID_SEGMENT_TID},         {RfidSegment::kUser, IDS_RFID_SEGMENT_USER},
    {RfidSegment::kControl, IDS_RFID_SEGMENT_CONTROL}, {RfidSegment::kReserved, IDS_RFID_SEGMENT_RESERVED},
};

class ppRFIDFontEdit : public DataFontEditor {
public:
    ppRFIDFontEdit() : DataFontEditor(IDC_RFID_FONT_NAME, IDS_NEW_RFID_FONT_NAME) {}

private:
    // The controls that the next refresh writes anew.
    enum Stale : unsigned {
        kVariants = 0x01,  // and the modes, which depend on the variant
        kVariantName = 0x02,
        kStartBlock = 0x04,
        kTagFeatures = 0x08,
        kEverything = kVariants | kVariantName | kStartBlock | kTagFeatures,
    };

    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/base/RFID_Font_Edit.html"; }

    DataFont& GetWorkingCopy() override { return m_font; }
    const DataFont& GetEditedFont() const override { return *m_editedFont; }
    void WriteBack() override;

    void FillTagTypes();
    void FillModes();
    void FillVariants(ByteSpan variantList);
    void ShowVariantName(ByteSpan variantList);
    void ShowWriteProtection();
    void FillSegments();
    void ShowStartBlock();
    bool TakeChoice(int listId, int value);
    CommandResult OnFieldCommand(int id, int code);

    UEdit m_startBlock;
    UEdit m_variantName;
    // The published record, which this dialog does not own; null until Init has found it.
    DataFont_RFID* m_editedFont = nullptr;
    DataFont_RFID m_font;
    // Stale bits, gathered by the commands and cleared by the refresh that acts on them.
    unsigned m_stale = 0;
};

void ppRFIDFontEdit::Init()
{
    prtpage::Init();
    // The record must be published under this name before the dialog opens, since the next line
    // copies from it.
    m_editedFont = NamedObjects().Find<DataFont_RFID>(ObjectName::kDataFont);
    m_font = *m_editedFont;
    m_startBlock.Attach(this, IDC_RFID_START_BLOCK);
    m_variantName.Attach(this, IDC_RFID_VARIANT_NAME);
}

void ppRFIDFontEdit::UpdateControls(bool all)
{
    // Comes before anything is shown, so that the lists and fields below are filled from the
    // fitted values.
    m_font.FitToModel(GetModel());
    if (all) {
        EnableControl(IDC_DATA_FONT_OPTION, false);
        FillTagTypes();
        m_stale = kEverything;
    }

    // The marks are taken and cleared in one step before any control is written; one set during
    // the refresh would be kept for the next.
    const unsigned stale = std::exchange(m_stale, 0);
    // The tag type is the input of the escape, so the list has to be fetched after the copy is
    // fitted. An empty list means that there are no variants to offer or that the call failed, and
    // the methods below treat both alike.
    const Bytes variantList =
        FetchRfidList(GetOwner().GetStream(), RendererEscape::kRfidVariants, AsBytes(m_font.GetTagType()));
    if (stale & kVariants) {
        FillModes();
        FillVariants(variantList);
    }
    if (stale & kVariantName)
        ShowVariantName(variantList);
    if (stale & kTagFeatures) {
        ShowWriteProtection();
        FillSegments();
    }
    if (stale & kStartBlock)
        ShowStartBlock();
    DataFontEditor::UpdateControls(all);
}

void ppRFIDFontEdit::FillTagTypes()
{
    const Bytes reply = FetchRfidList(GetOwner().GetStream(), RendererEscape::kRfidTagTypes);
    const uint32_t supported = GetRfidTagTypeMask(GetModel().RfidCapabilities());
    Choices tagTypes;
    for (const auto& [tagType, name] : ParseRfidTagTypeList(reply)) {
        // Tag types are bits: with a mask of 5, the types 1 and 4 of a reply are offered and 2 is
        // left out.
        if (tagType & supported)
            tagTypes.push_back({name, static_cast<int>(tagType)});
    }
    FillChoices(*this, IDC_RFID_TAG_TYPE, tagTypes, static_cast<int>(m_font.GetTagType()));
    // Goes by the reply and not by the filtered choices: only a missing reply disables the list.
    EnableControl(IDC_RFID_TAG_TYPE, !reply.empty());
}

void ppRFIDFontEdit::FillModes()
{
    // A variant code counts only while the tag type has variants at all.
    const bool hasVariant = m_font.HasVariants() && m_font.GetVariantCode() != DataFont_RFID::kNoVariant;
    Choices modes;
    // The mode values run from 0 to 3, and their texts must have consecutive ids in the same
    // order.
    for (int mode = 0; mode < kRfidModeCount; ++mode) {
        if (hasVariant || mode != DataFont_RFID::kModeWithVariant)
            modes.push_back({IDS_FIRST_RFID_MODE + mode, mode});
    }
    // The stored word stays as it is until the user picks a mode.
    const bool unlisted = !hasVariant && m_font.GetModeWord() == DataFont_RFID::kModeWithVariant;
    FillChoices(*this, IDC_RFID_MODE, modes, unlisted ? DataFont_RFID::kModeWithoutVariant : m_font.GetModeWord());
}

void ppRFIDFontEdit::FillVariants(ByteSpan variantList)
{
    const Choice noVariant{IDS_RFID_NO_VARIANT, DataFont_RFID::kNoVariant};
    Choices variants;
    // The entry for no variant gets the dialog's own text in place of the name in the reply.
    for (const RfidVariant& variant : ParseRfidVariantList(variantList))
        variants.push_back(variant.Code == noVariant.Value ? noVariant : Choice{variant.ListName, variant.Code});
    // Decided before the extra entry is added below; otherwise the list would never count as
    // empty, and would be enabled with nothing to choose from.
    EnableControl(IDC_RFID_VARIANT, !variants.empty());

    // Without a reply the only entry is the one for no variant. With one, the last entry lets the
    // user name a variant that is not listed.
    variants.push_back(variantList.empty() ? noVariant : Choice{IDS_OTHER, kOtherVariant});
    FillChoices(*this, IDC_RFID_VARIANT, variants, static_cast<int>(m_font.GetVariantCode()));
}

void ppRFIDFontEdit::ShowVariantName(ByteSpan variantList)
{
    // Clears the name in the copy too, so that a name from an earlier tag type is not written back
    // with one that has no variants.
    if (!m_font.HasVariants())
        m_font.ClearVariantName();

    const bool shown = m_font.HasVariants() && !variantList.empty();
    if (shown) {
        // The result decides whether the user may type the name; otherwise the field only displays
        // it.
        const bool leftToUser = m_font.LookUpVariantName(variantList);
        m_variantName.SetText(m_font.GetVariantName());
        m_variantName.SetReadOnly(!leftToUser);
    }
    m_variantName.Enable(shown);
    m_variantName.Show(shown);
    ShowControl(IDC_RFID_VARIANT_NAME_LABEL, shown);
}

void ppRFIDFontEdit::ShowWriteProtection()
{
    const bool offered = GetModel().GetRfidTagTypeWriteProtectFlag(m_font.GetTagType());
    // A tag type that cannot be protected must not keep the flag from the one chosen before, as
    // the disabled box would give the user no way to clear it.
    if (!offered)
        m_font.SetWriteProtected(false);
    SetCheck(IDC_RFID_WRITE_PROTECT, m_font.IsWriteProtected());
    EnableControl(IDC_RFID_WRITE_PROTECT, offered);
}

void ppRFIDFontEdit::FillSegments()
{
    const uint16_t offered = GetModel().GetRfidTagTypeSegments(m_font.GetTagType());
    Choices segments;
    for (const auto& [segment, textId] : kSegmentNames) {
        if (offered & segment)
            segments.push_back({textId, segment});
    }
    FillChoices(*this, IDC_RFID_SEGMENT, segments, m_font.GetSegment());
    // With a single segment, or none, there is nothing to choose.
    EnableWithLabel(*this, IDC_RFID_SEGMENT, IDC_RFID_SEGMENT_LABEL, segments.size() > 1);
}

void ppRFIDFontEdit::ShowStartBlock()
{
    const int maximum = m_font.GetBlockMaximum(GetModel());
    // A maximum of 0 stands for no limit from the model, and the range then ends at 65535, the
    // most that the 16-bit start block can hold.
    m_startBlock.SetRange(m_font.GetBlockMinimum(GetModel()), maximum != 0 ? maximum : UINT16_MAX);
    SetSpinInt(IDC_RFID_START_BLOCK, m_font.GetStartBlock());

    const bool selectable = GetModel().GetRfidTagTypeStartBlockFlag(m_font.GetTagType());
    m_startBlock.Enable(selectable);
    EnableControl(IDC_RFID_START_BLOCK_LABEL, selectable);
}

CommandResult ppRFIDFontEdit::OnCommand(int id, int code, LPARAM parameter)
{
    if (id == IDC_RFID_START_BLOCK || id == IDC_RFID_VARIANT_NAME)
        return OnFieldCommand(id, code);
    if (id == IDC_RFID_WRITE_PROTECT && code == BN_CLICKED) {
        m_font.SetWriteProtected(IsChecked(id));
        return kHandled;
    }
    // A list that TakeChoice does not know falls through to the base class, which has lists or
    // commands of its own to handle.
    if (code == CBN_SELCHANGE && TakeChoice(id, GetChosenValue(*this, id)))
        return kHandled;
    return DataFontEditor::OnCommand(id, code, parameter);
}

// False for a list that is not this editor's own.
bool ppRFIDFontEdit::TakeChoice(int listId, int value)
{
    switch (listId) {
    case IDC_RFID_TAG_TYPE:
        m_font.SetTagType(value, GetModel());
        // Follows SetTagType, so that the start block is reset for the new tag type and not for
        // the old one.
        m_font.ResetStartBlock(GetModel());
        m_stale = kEverything;
        return true;
    case IDC_RFID_VARIANT:
        m_font.SetVariantCode(value);
        // Besides the name, the modes are refilled, since one of them is offered only with a
        // variant.
        m_stale |= kVariants | kVariantName;
        return true;
    case IDC_RFID_SEGMENT:
        m_font.SetSegment(static_cast<uint16_t>(value));
        m_stale |= kStartBlock;  // its range depends on the segment
        return true;
    // Marks nothing, because no other control is filled from the mode.
    case IDC_RFID_MODE: m_font.SetModeWord(static_cast<uint16_t>(value)); return true;
    default: return false;
    }
}

CommandResult ppRFIDFontEdit::OnFieldCommand(int id, int code)
{
    // Writing a field during a refresh sends the same notifications as typing does; without this
    // test the shown text would be taken for the user's input.
    if (IsRefreshing())
        return kNotHandled;
    if (code == EN_KILLFOCUS) {
        // The field is rewritten only when the user leaves it, and then shows what the font really
        // holds. Doing so at each keystroke would disturb the typing.
        m_stale |= id == IDC_RFID_START_BLOCK ? kStartBlock : kVariantName;
        return kHandled;
    }
    if (code != EN_UPDATE)
        return kNotHandled;

    if (id == IDC_RFID_START_BLOCK)
        m_font.SetStartBlock(static_cast<uint16_t>(Clamp(GetControlInt(id), 0, UINT16_MAX)));
    else
        m_font.SetVariantName(m_variantName.GetText());
    return kNoRefresh;
}

void ppRFIDFontEdit::WriteBack()
{
    // Enter accepts the dialog while the start block is still as it was typed.
    m_font.FitToModel(GetModel());
    *m_editedFont = m_font;
}

}  // namespace

const PageEntry kRfidFontDialog{"*:FONTS/^RFID", PageProc<ppRFIDFontEdit>};
