// The identification-key occurrence reader (file kind 4) over any bytes, as the channel hands them.

#include "TAmbienteFuzz.h"
#include "TArqChaveIdentificacao.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TAmbienteFuzz::Fixtura();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    TArqChaveIdentificacao leitor(&TAmbienteFuzz::Fixtura().Banco());
    leitor.Carregar(TAmbienteFuzz::Bytes(dados, tamanho));
    return 0;
}
