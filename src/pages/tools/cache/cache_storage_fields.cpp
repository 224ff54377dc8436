// The location list and the two number fields of one kind of cached object.
#include "pages/tools/cache/cache_storage_fields.h"

#include "core/page/scoped_flag.h"
#include "foundation/arithmetic.h"

#include <utility>

void CacheStorageFields::Attach(const ControlIds& ids, const CacheStorage& limits, bool modelHasCache)
{
    m_ids = ids;
    m_limits = limits;
    m_modelHasCache = modelHasCache;
    m_locations.Attach(&m_page, ids.Location);
    m_low.Attach(&m_page, ids.Low);
    m_high.Attach(&m_page, ids.High);
}

void CacheStorageFields::Invalidate()
{
    m_locationStale = true;
    m_rangeStale = true;
}

void CacheStorageFields::UpdateControls(bool all)
{
    if (all) {
        FillLocations();
        Invalidate();
    }
    if (std::exchange(m_locationStale, false))
        m_locations.SelectData(m_location);
    if (std::exchange(m_rangeStale, false))
        ShowRange();
}

void CacheStorageFields::FillLocations()
{
    const int count = m_limits.LocationIDs.GetCount();
    m_locations.ResetContent();
    for (int i = 0; i < count; ++i)
        m_locations.AddString(m_limits.LocationNames[i], m_limits.LocationIDs[i]);

    if (count <= 1)
        m_locations.Enable(false);
    if (count == 0)
        m_page.EnableControl(m_ids.LocationLabel, false);
}

// Writing a field comes back as EN_UPDATE, so afterwards the range is what the fields show.
void CacheStorageFields::ShowRange()
{
    m_low.SetInt(Limit(static_cast<int>(m_range.Low)));
    m_low.SetRange(m_limits.MinimumID, m_limits.MaximumID);
    m_high.SetInt(Limit(static_cast<int>(m_range.High)));
    m_high.SetRange(m_limits.MinimumID, m_limits.MaximumID);
    if (m_modelHasCache)
        return;

    // The rendering library keeps the range all the same, so the blanks must not reach it.
    const ScopedFlag blanking(m_blanking);
    m_page.EnableControl(m_ids.LowLabel, false);
    m_page.EnableControl(m_ids.HighLabel, false);
    for (UEdit* field : {&m_low, &m_high}) {
        field->Enable(false);
        field->SetText(L"");
    }
}

bool CacheStorageFields::OnCommand(int id, int code)
{
    if (m_blanking && (id == m_ids.Low || id == m_ids.High))
        return true;
    if (id == m_ids.Location && code == CBN_SELCHANGE)
        m_location = m_locations.GetSelectedData();
    else if (id == m_ids.Low && code == EN_UPDATE)
        TakeLow();
    else if (id == m_ids.High && code == EN_UPDATE)
        TakeHigh();
    else if ((id == m_ids.Low || id == m_ids.High) && code == EN_KILLFOCUS)
        m_rangeStale = true;
    else
        return false;
    return true;
}

int CacheStorageFields::Limit(int number) const
{
    return Clamp(number, m_limits.MinimumID, m_limits.MaximumID);
}

void CacheStorageFields::TakeLow()
{
    const int low = Limit(m_low.GetInt());
    m_range.Low = low;
    if (m_range.Low > m_range.High)
        m_high.SetInt(low);
}

void CacheStorageFields::TakeHigh()
{
    const int high = Limit(m_high.GetInt());
    m_range.High = high;
    if (m_range.High < m_range.Low)
        m_low.SetInt(high);
}
