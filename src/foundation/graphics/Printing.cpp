#include "foundation/graphics/Printing.h"

#include <utility>

namespace {

thread_local bool printing = false;
thread_local bool printingInGrey = false;

} // namespace

bool IsPrinting()
{
    return printing;
}

bool IsPrintingInGrey()
{
    return printingInGrey;
}

CVxPrintingScope::CVxPrintingScope(bool inGrey)
    : m_wasPrinting(std::exchange(printing, true)), m_wasInGrey(std::exchange(printingInGrey, inGrey))
{}

CVxPrintingScope::~CVxPrintingScope()
{
    printing = m_wasPrinting;
    printingInGrey = m_wasInGrey;
}
