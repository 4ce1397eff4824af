#pragma once

#include "TChaveVinculo.h"

#include <vector>

class TDBUtils;

// What a closing leaves once the bank accepted its file: the bonds that went in it move from
// state 1 (taking part) to 2 (sent) and the opening is erased. It runs inside the transaction
// of the send, so the protocol, the guides, the states and the opening are committed together
// or not at all.
class TConclusaoFechamento {
public:
    // Raises EBancoDados when a statement fails (the caller rolls everything back).
    static void Concluir(TDBUtils& banco, const std::vector<TChaveVinculo>& enviados);
};
