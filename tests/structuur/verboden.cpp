// SPDX-License-Identifier: GPL-3.0-or-later
// Includes one header that the library it is built against may not use;
// building it must fail. VERBODEN names the header.
#include VERBODEN

int main()
{
    return 0;
}
