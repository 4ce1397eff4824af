#pragma once

// The cut of computed amounts to a number of decimals, used by every deposit, JAM, fine and
// contribution and by the pro-rata index: the value times 10^decimals is written with 15
// significant digits (positionally, never with an exponent), the digits before the decimal
// separator are read back as a 64-bit integer and divided by 10^decimals. So the cut works on
// the 15-digit decimal form, not on the binary value: 1234.56 x 0.08 = 98.7648 gives 98.76, and
// 0.29 held as 0.28999... gives 0.29. It cuts toward zero (-1.239 gives -1.23).
class TTruncamento {
public:
    // NaN and the infinities are answered unchanged, and so is a product beyond the 64-bit range.
    // Negative decimals count as 0.
    static double Truncar(double valor, int casas);
    // Truncar(valor, 2).
    static double Truncar2(double valor) { return Truncar(valor, 2); }
};
