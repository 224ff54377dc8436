// The fields that the cache settings page has once for graphics and once for formats.
#pragma once

#include "core/page/prtpage.h"
#include "core/prtui.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"

#include <cstdint>

// The object numbers that the cache may use, both ends included.
struct CacheNumberRange {
    uint32_t Low;
    uint32_t High;
};

// Edits a storage location and a range of numbers in place, keeping the range in order and within its limits.
class CacheStorageFields {
public:
    struct ControlIds {
        int LocationLabel, Location;
        int LowLabel, Low;
        int HighLabel, High;
    };

    CacheStorageFields(prtpage& page, uint32_t& location, CacheNumberRange& range)
        : m_page(page), m_location(location), m_range(range)
    {}

    // Without `modelHasCache` the range shows disabled and empty.
    void Attach(const ControlIds& ids, const CacheStorage& limits, bool modelHasCache);
    void UpdateControls(bool all);
    // False when the command is not one of these fields'.
    bool OnCommand(int id, int code);
    // Has the next update show values that were changed from outside.
    void Invalidate();

private:
    void FillLocations();
    void ShowRange();
    [[nodiscard]] int Limit(int number) const;
    void TakeLow();
    void TakeHigh();

    prtpage& m_page;
    uint32_t& m_location;
    CacheNumberRange& m_range;

    ControlIds m_ids{};
    CacheStorage m_limits;
    bool m_modelHasCache = false;

    UComboBox_Data<uint32_t> m_locations;
    UEdit m_low;
    UEdit m_high;
    bool m_locationStale = false;
    bool m_rangeStale = false;
    bool m_blanking = false;  // while the range of a cache that the model lacks is emptied
};
