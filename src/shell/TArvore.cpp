#include "TArvore.h"

TArvore::TArvore(TDBUtils* banco) : TNegocio(banco) {}

TArvore::~TArvore() = default;

TArvore& TArvore::Instancia() {
    static TArvore arvore;
    return arvore;
}

void TArvore::Limpar() {
    m_Responsavel = TResponsavelArvore();
}

void TArvore::LiberarAgregados() {}
