#pragma once

// The image indices of the tree's image list; the participation rules and the main window's
// commands test them.
struct TImagemArvore {
    static constexpr int Raiz = 0;
    static constexpr int Empresa = 1;
    static constexpr int EmpresaParticipando = 9;
    static constexpr int EmpresaEnviada = 24;
    static constexpr int Vinculo = 3;
    static constexpr int VinculoParticipando = 11;
    static constexpr int VinculoEnviado = 23;
    static constexpr int VinculoProcessado = 25;
    static constexpr int Alteracao = 16;

    // By the company's state: 0 none taking part, 1 some taking part, 2 all sent.
    static constexpr int DaEmpresa(int estadoEmpresa) {
        switch (estadoEmpresa) {
        case 1:
            return EmpresaParticipando;
        case 2:
            return EmpresaEnviada;
        default:
            return Empresa;
        }
    }
    // By the bond's state 0 to 3 (any other value shows as not taking part).
    static constexpr int DoVinculo(int estado) {
        switch (estado) {
        case 1:
            return VinculoParticipando;
        case 2:
            return VinculoEnviado;
        case 3:
            return VinculoProcessado;
        default:
            return Vinculo;
        }
    }
};
