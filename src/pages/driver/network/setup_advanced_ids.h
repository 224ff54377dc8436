// The controls of the network set-up sheet's advanced page.
#pragma once

#define IDC_OVERRIDE_ADDRESS 762
#define IDC_DISABLE_TCP 785
#define IDC_SERVER_ADDRESS_LABEL 786
#define IDC_SERVER_ADDRESS 787
