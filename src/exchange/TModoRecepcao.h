#pragma once

// The modes of receiving files from the bank's mailbox, each with its mailbox kind and loader:
// the numbers the receiving window and the command line share.
struct TModoRecepcao {
    static constexpr int Saldo = 2;              // balance file ("VSS")
    static constexpr int ChaveIdentificacao = 3; // identification-key occurrences ("VSR")
    static constexpr int GuiasProcessadas = 4;   // processed guides ("VSP")
    static constexpr int ReenvioRejeitado = 5;   // rejected resend requests (no mailbox kind)
};
