// The rejected-resend reader over any bytes, decoded as the processed-guides load decodes them.

#include "TAmbienteFuzz.h"
#include "TArqReeenvioRejeitado.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TAmbienteFuzz::Fixtura();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    TArqReeenvioRejeitado leitor(&TAmbienteFuzz::Fixtura().Banco());
    leitor.DefinirBytes(TAmbienteFuzz::Bytes(dados, tamanho));
    const QStringList linhas = leitor.Linhas();
    leitor.Processar(linhas);
    return 0;
}
