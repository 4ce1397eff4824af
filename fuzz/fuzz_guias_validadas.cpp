// The validated-guides reader (file kind 4) over any bytes, as the channel hands them.

#include "TAmbienteFuzz.h"
#include "TArqRetornoGuia.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TAmbienteFuzz::Fixtura();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    TArqRetornoGuia leitor(&TAmbienteFuzz::Fixtura().Banco(), TArqRetornoGuia::kValidadas);
    leitor.Carregar(TAmbienteFuzz::Bytes(dados, tamanho));
    return 0;
}
