// The Page Setup page's stock list: choosing, creating, editing and deleting stocks.
#include "pages/pagesetup/paper/page_setup.h"

#include "core/common_ids.h"
#include "core/prtui.h"
#include "model/printer_model.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/presets.h"
#include "pages/pagesetup/paper/stock_dimensions.h"
#include "pages/pagesetup/paper/stock_editor.h"

#include <algorithm>
#include <vector>

Stock* ppPageSetup::FindCurrentStock() const
{
    return m_stockChecksum ? GetOwner().GetStockList().FindByChecksum(*m_stockChecksum) : nullptr;
}

OString ppPageSetup::DescribeStock(const Stock& stock) const
{
    return stock.GetName() + " (" + FormatLength(stock.Width) + " x " + FormatLength(stock.Height) + ")";
}

// A device mode that means none of the stocks is given one.
const Stock* ppPageSetup::ResolveDevModeStock()
{
    StockList& stocks = GetOwner().GetStockList();
    if (const Stock* meant = stocks.GetStockForDevMode(GetDevMode().Get())) {
        // Without user sizes, a device mode of a user size means the nearest stock, which it then takes on, so
        // that what the page shows is what it returns.
        if (meant->PaperCode != DMPAPER_USER && GetDevMode().Get()->dmPaperSize == DMPAPER_USER)
            GetDevMode().SetStock(*meant);
        return meant;
    }

    const Stock* fallback = stocks.FindByPaperCode(DMPAPER_USER);
    if (const std::vector<Stock*> fitting = stocks.GetFittingStocks(); !fallback && !fitting.empty())
        fallback = fitting.front();
    if (fallback)
        GetDevMode().SetStock(*fallback);
    return fallback;
}

void ppPageSetup::FillStocks()
{
    const Stock* current = ResolveDevModeStock();
    m_stocks.ResetContent();
    for (const Stock* stock : GetOwner().GetStockList().GetFittingStocks())
        m_stocks.AddString(DescribeStock(*stock), stock->GetChecksum(0));

    m_stockChecksum.reset();
    if (current) {
        m_stockChecksum = current->GetChecksum(0);
        m_stocks.SelectData(*m_stockChecksum);
    }
}

// The buttons are greyed where they may not act, but another program can still send their commands.
bool ppPageSetup::MayChangeStockList() const
{
    return IsUpdateMode() && !IsRestricted();
}

bool ppPageSetup::MayDeleteStock(const Stock* stock) const
{
    return MayChangeStockList() && stock && stock->IsEditable() && m_stocks.GetCount() > 1;
}

void ppPageSetup::UpdateStockButtons()
{
    const Stock* stock = FindCurrentStock();
    m_newStock.Enable(MayChangeStockList());
    m_editStock.Enable(stock != nullptr);
    m_deleteStock.Enable(MayDeleteStock(stock));
    if (IsRestricted())
        m_editStock.SetText(stock && stock->IsCustomSize() ? IDS_EDIT_COMMAND : IDS_VIEW_COMMAND);
}

void ppPageSetup::ChooseStock()
{
    m_stockChecksum = m_stocks.GetSelectedData();
    if (const Stock* stock = FindCurrentStock())
        ApplyStock(*stock);
}

void ppPageSetup::ApplyStock(const Stock& stock)
{
    const Preset* linked = stock.HasPreset() ? GetOwner().GetPresetList().FindByName(stock.PresetName) : nullptr;
    if (linked)
        ApplyPreset(*linked, GetDevMode());
    GetDevMode().SetStock(stock);
    if (linked)
        RefreshSiblings();
}

void ppPageSetup::CreateStock()
{
    if (!MayChangeStockList())
        return;
    const Stock* current = FindCurrentStock();
    Stock stock = current ? *current : GetOwner().GetStockList().MakeDefaultUserStock();
    stock.SetName(LoadString(IDS_NEW_STOCK_NAME));
    stock.StoredNumber = 0;
    stock.SetEditable(true);
    stock.SetCustomSize(false);
    if (!RunStockEditor(stock, nullptr))
        return;

    if (const Stock* added = GetOwner().GetStockList().Add(stock))
        ApplyStock(*added);
    m_refillStocks = true;
    m_listsEdited = true;
}

void ppPageSetup::EditStock()
{
    Stock* current = FindCurrentStock();
    if (!current)
        return;
    Stock stock = *current;
    // A restricted user is only shown a stock of fixed size, whatever its greyed fields were sent.
    if (!RunStockEditor(stock, current) || (IsRestricted() && !current->IsCustomSize()))
        return;

    if (const Stock* edited = GetOwner().GetStockList().Replace(*current, stock))
        ApplyStock(*edited);
    m_refillStocks = true;
    m_listsEdited = true;
}

// The editor has asked before the stock may take the place of another of its name.
bool ppPageSetup::RunStockEditor(Stock& stock, Stock* edited)
{
    const auto published = NamedObjects().Publish(ppPaperStock::kStockObject, stock);
    const auto publishedEdited = NamedObjects().Publish(ppPaperStock::kEditedStockObject, edited ? *edited : stock);
    const char* templateKey = stock.IsSheet() ? "*:PAGE_SETUP/^EDIT_SHEET" : "*:PAGE_SETUP/^EDIT_LABEL";
    if (RunModalDialog(templateKey, PageProc<ppPaperStock>) != IDOK)
        return false;
    ClampStockWidth(stock, StockLimits::Of(GetModel()));
    return true;
}

void ppPageSetup::DeleteStock()
{
    Stock* stock = FindCurrentStock();
    if (!MayDeleteStock(stock) || MessageBox(IDS_DELETE_STOCK_QUESTION, DescribeStock(*stock), MB_YESNO) != IDYES)
        return;

    GetOwner().GetStockList().Remove(stock);
    m_listsEdited = true;
    const int index = m_stocks.GetCurSel();
    m_stocks.DeleteString(index);
    m_stocks.SetCurSel(std::min(index, m_stocks.GetCount() - 1));
    m_stockChecksum = m_stocks.GetSelectedData();
    if (const Stock* next = FindCurrentStock())
        GetDevMode().SetStock(*next);
}

// The driver options decide whether there is a user stock. What the user has not saved yet must survive that.
void ppPageSetup::ReloadStocks()
{
    const StockList edited = GetOwner().GetStockList();
    GetOwner().ReloadStocks();
    StockList& stocks = GetOwner().GetStockList();
    const StockList stored = stocks;
    stocks.RepeatChanges(m_savedStocks, edited);
    m_savedStocks = stored;
    m_refillStocks = true;
}
