// The texts of the driver UI object.
#pragma once

// Why the printer cannot be queried; "%s" is the port
#define IDS_PORT_DISCONNECTED 524
#define IDS_BIDI_OFF 526
#define IDS_BIDI_OFF_ON_SERVER 527
#define IDS_PORT_NOT_BIDIRECTIONAL 528
#define IDS_PARALLEL_PORT_ADVICE 529
#define IDS_PORT_NOT_SUPPORTED 531

// The built-in presets
#define IDS_PRESET_CURRENT 4102
#define IDS_PRESET_DEFAULTS 4103
#define IDS_PRESET_CURRENT_DESCRIPTION 4104
#define IDS_PRESET_DEFAULTS_DESCRIPTION 4105
