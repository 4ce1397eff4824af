/*
 * Decides which commands are enabled and which context menu is shown for the selected tree node,
 * from the active tab, the node's level and image, and counts of bond states. Contar is run over
 * all the records first, and its counts feed Habilitados.
 */
#include "TRegrasComandos.h"

#include "TImagemArvore.h"

namespace {
bool EnviadoOuProcessado(int imagem) {
    return imagem == TImagemArvore::VinculoEnviado || imagem == TImagemArvore::EmpresaEnviada ||
           imagem == TImagemArvore::VinculoProcessado;
}
} // namespace

// The counts cover every bond record in the tree, whatever its company; only empresaComEstado0
// depends on `no`, being set when a bond in state 0 has that node number as its parent.
TRegrasComandos::TContagens TRegrasComandos::Contar(const std::vector<TRecArvore>& registros, int no) {
    TContagens contagens;
    for (const TRecArvore& registro : registros) {
        if (registro.nivel != 2)
            continue;
        switch (registro.estado) {
        case 0:
            ++contagens.estado0;
            if (registro.pai == no)
                contagens.empresaComEstado0 = true;
            break;
        case 1:
            ++contagens.estado1;
            break;
        case 2:
        case 3:
            ++contagens.estado23;
            break;
        default:
            break;
        }
    }
    return contagens;
}

unsigned TRegrasComandos::Habilitados(Aba aba, const TRecArvore& no, const TContagens& contagens,
                                      bool possuiNo) {
    // With no node selected, only Localizar, and only on the Cadastro tab.
    if (!possuiNo)
        return aba == Cadastro ? unsigned{Localizar} : 0u;

    unsigned habilitados = 0;
    // Printing the guide depends on neither the tab nor the counts.
    if (no.nivel == 2 && no.imagem == TImagemArvore::VinculoProcessado)
        habilitados |= ImprimirGuia;

    if (aba == Cadastro) {
        habilitados |= Localizar;
        if (no.nivel == 0)
            habilitados |= NovaEmpresa;
        if (no.nivel == 1)
            habilitados |= NovoTrabalhador;
        // Root, company and bond nodes can be edited unless their image shows them sent or
        // processed.
        if (no.nivel <= 2 && !EnviadoOuProcessado(no.imagem))
            habilitados |= Alterar;
        if (no.nivel == 1 || no.nivel == 2)
            habilitados |= Excluir;
        return habilitados;
    }

    switch (no.nivel) {
    case 0:
        habilitados |= Localizar;
        // At the root the tree-wide counts decide, so one bond in a given state anywhere enables
        // the matching command.
        if (contagens.estado0 > 0)
            habilitados |= MarcarParticipacao;
        if (contagens.estado1 > 0)
            habilitados |= DesmarcarParticipacao | Simulacao;
        if (contagens.estado23 > 0)
            habilitados |= RetirarFechamento;
        break;
    case 1:
        habilitados |= Localizar;
        // A sent or processed company offers only the removal of the closing, never marking.
        if (EnviadoOuProcessado(no.imagem))
            habilitados |= RetirarFechamento;
        else if (contagens.empresaComEstado0)
            habilitados |= MarcarParticipacao;
        if (no.imagem == TImagemArvore::EmpresaParticipando)
            habilitados |= DesmarcarParticipacao;
        break;
    case 2:
        habilitados |= Localizar;
        if (EnviadoOuProcessado(no.imagem))
            habilitados |= RetirarFechamento;
        else if (no.imagem == TImagemArvore::Vinculo)
            habilitados |= MarcarParticipacao;
        if (no.imagem == TImagemArvore::VinculoParticipando)
            habilitados |= DesmarcarParticipacao;
        break;
    default:
        break; // a change node: neither marking nor locating
    }
    return habilitados;
}

TRegrasComandos::Menu TRegrasComandos::MenuContexto(Aba aba, const TRecArvore& no) {
    if (aba == Cadastro) {
        switch (no.nivel) {
        case 0:
            return MenuResponsavel;
        case 1:
            return MenuEmpresa;
        case 2:
            return MenuTrabalhador;
        default:
            return MenuNenhum;
        }
    }
    // On the other tab every node, the root and change nodes included, gets the marking menu
    // unless its image shows it taking part.
    if (no.imagem == TImagemArvore::EmpresaParticipando || no.imagem == TImagemArvore::VinculoParticipando)
        return MenuDesmarcar;
    return MenuMarcar;
}
