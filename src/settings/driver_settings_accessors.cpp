// The named accessors of DriverSettings.
#include "settings/driver_settings.h"

#include "settings/driver_setting_keys.h"

using namespace DriverSettingKeys;

namespace {

bool Read(const DriverSettings& settings, const Flag& setting)
{
    return settings.GetBool(setting.Key, setting.Default);
}

int Read(const DriverSettings& settings, const Number& setting)
{
    return settings.GetInt(setting.Key, setting.Default);
}

OString Read(const DriverSettings& settings, const Text& setting)
{
    return settings.GetString(setting.Key, setting.Default);
}

}  // namespace

char DriverSettings::GetFunctionCharacter() const
{
    return static_cast<char>(Read(*this, kFunctionCharacter).GetAt(0));
}

void DriverSettings::SetFunctionCharacter(char character)
{
    SetString(kFunctionCharacter.Key, OString(character));
}

bool DriverSettings::GetDisableCopiesLimit() const
{
    return Read(*this, kDisableCopiesLimit);
}

void DriverSettings::SetDisableCopiesLimit(bool value)
{
    SetBool(kDisableCopiesLimit.Key, value);
}

bool DriverSettings::GetDisableUserDefinedPaperSize() const
{
    return Read(*this, kDisableUserDefinedPaperSize);
}

void DriverSettings::SetDisableUserDefinedPaperSize(bool value)
{
    SetBool(kDisableUserDefinedPaperSize.Key, value);
}

bool DriverSettings::GetDataFontsOfficeCompatibility() const
{
    return Read(*this, kDataFontsOfficeCompatibility);
}

void DriverSettings::SetDataFontsOfficeCompatibility(bool value)
{
    SetBool(kDataFontsOfficeCompatibility.Key, value);
}

bool DriverSettings::GetSpecificationsOverride() const
{
    return Read(*this, kSpecificationsOverride);
}

void DriverSettings::SetSpecificationsOverride(bool value)
{
    SetBool(kSpecificationsOverride.Key, value);
}

int DriverSettings::GetXResolution() const
{
    return Read(*this, kXResolution);
}

void DriverSettings::SetXResolution(int value)
{
    SetInt(kXResolution.Key, value);
}

int DriverSettings::GetYResolution() const
{
    return Read(*this, kYResolution);
}

void DriverSettings::SetYResolution(int value)
{
    SetInt(kYResolution.Key, value);
}

int DriverSettings::GetPrintableWidth() const
{
    return Read(*this, kPrintableWidth);
}

void DriverSettings::SetPrintableWidth(int value)
{
    SetInt(kPrintableWidth.Key, value);
}

int DriverSettings::GetTracking() const
{
    return Read(*this, kTracking);
}

void DriverSettings::SetTracking(int value)
{
    SetInt(kTracking.Key, value);
}

int DriverSettings::GetMinimumPageWidth() const
{
    return Read(*this, kMinimumPageWidth);
}

void DriverSettings::SetMinimumPageWidth(int value)
{
    SetInt(kMinimumPageWidth.Key, value);
}

int DriverSettings::GetMaximumPageWidth() const
{
    return Read(*this, kMaximumPageWidth);
}

void DriverSettings::SetMaximumPageWidth(int value)
{
    SetInt(kMaximumPageWidth.Key, value);
}

int DriverSettings::GetMinimumPageLength() const
{
    return Read(*this, kMinimumPageLength);
}

void DriverSettings::SetMinimumPageLength(int value)
{
    SetInt(kMinimumPageLength.Key, value);
}

int DriverSettings::GetMaximumPageLength() const
{
    return Read(*this, kMaximumPageLength);
}

void DriverSettings::SetMaximumPageLength(int value)
{
    SetInt(kMaximumPageLength.Key, value);
}

bool DriverSettings::GetLogging() const
{
    return Read(*this, kLogging);
}

bool DriverSettings::GetLoggingOverwriteFiles() const
{
    return Read(*this, kLoggingOverwriteFiles);
}

void DriverSettings::SetLoggingOverwriteFiles(bool value)
{
    SetBool(kLoggingOverwriteFiles.Key, value);
}

bool DriverSettings::GetPrintCodeRecording() const
{
    return Read(*this, kPrintCodeRecording);
}

void DriverSettings::SetPrintCodeRecording(bool value)
{
    SetBool(kPrintCodeRecording.Key, value);
}

OString DriverSettings::GetLoggingDirectory() const
{
    return Read(*this, kLoggingDirectory);
}

void DriverSettings::SetLoggingDirectory(const OString& value)
{
    SetString(kLoggingDirectory.Key, value);
}

MonitoringMode DriverSettings::GetStatusMonitoringMode() const
{
    const int stored = Read(*this, kStatusMonitoringMode);
    const bool known = stored >= 0 && stored <= static_cast<int>(MonitoringMode::DuringPrintJobs);
    return known ? static_cast<MonitoringMode>(stored) : MonitoringMode::Off;
}

void DriverSettings::SetStatusMonitoringMode(MonitoringMode mode)
{
    SetInt(kStatusMonitoringMode.Key, static_cast<int>(mode));
}

bool DriverSettings::IsStatusMonitoringEnabled() const
{
    return GetStatusMonitoringMode() != MonitoringMode::Off;
}

bool DriverSettings::GetVerifyJobComplete() const
{
    return IsStatusMonitoringEnabled() && Read(*this, kVerifyJobComplete);
}

void DriverSettings::SetVerifyJobComplete(bool value)
{
    SetBool(kVerifyJobComplete.Key, value);
}

bool DriverSettings::GetVerifyPageComplete() const
{
    return IsStatusMonitoringEnabled() && Read(*this, kVerifyPageComplete);
}

void DriverSettings::SetVerifyPageComplete(bool value)
{
    SetBool(kVerifyPageComplete.Key, value);
}

bool DriverSettings::GetAdvancedStatusComment() const
{
    return IsStatusMonitoringEnabled() && Read(*this, kAdvancedStatusComment);
}

void DriverSettings::SetAdvancedStatusComment(bool value)
{
    SetBool(kAdvancedStatusComment.Key, value);
}

bool DriverSettings::GetShowOnError() const
{
    return Read(*this, kShowOnError);
}

bool DriverSettings::GetShowIcon() const
{
    return Read(*this, kShowIcon);
}

int DriverSettings::GetSendTimeout() const
{
    return Read(*this, kSendTimeout);
}

void DriverSettings::SetSendTimeout(int value)
{
    SetInt(kSendTimeout.Key, value);
}

int DriverSettings::GetResponseTimeout() const
{
    return Read(*this, kResponseTimeout);
}

void DriverSettings::SetResponseTimeout(int value)
{
    SetInt(kResponseTimeout.Key, value);
}

int DriverSettings::GetActivePollingInterval() const
{
    return Read(*this, kActivePollingInterval);
}

void DriverSettings::SetActivePollingInterval(int value)
{
    SetInt(kActivePollingInterval.Key, value);
}

int DriverSettings::GetIdlePollingInterval() const
{
    return Read(*this, kIdlePollingInterval);
}

void DriverSettings::SetIdlePollingInterval(int value)
{
    SetInt(kIdlePollingInterval.Key, value);
}
