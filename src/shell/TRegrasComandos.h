#pragma once

#include "TRecArvore.h"

#include <vector>

// Which commands of the main window are enabled for the selected node and the tab shown, and
// which pop-up menu the node gets. A pure rule over the node's record and a few counts of the
// navigation tree, applied by the window after every selection and every change of tab.
class TRegrasComandos {
public:
    // The tabs of the main window.
    enum Aba { Cadastro = 0, Movimento = 1 };

    // The commands whose enabling depends on the node (bit flags; every other command is
    // always enabled).
    enum Comando : unsigned {
        NovaEmpresa = 1u << 0,
        NovoTrabalhador = 1u << 1,
        Alterar = 1u << 2,
        Excluir = 1u << 3,
        Localizar = 1u << 4,
        MarcarParticipacao = 1u << 5,
        DesmarcarParticipacao = 1u << 6,
        RetirarFechamento = 1u << 7,
        Simulacao = 1u << 8,
        ImprimirGuia = 1u << 9,
    };

    // The pop-up menus.
    enum Menu { MenuNenhum, MenuResponsavel, MenuEmpresa, MenuTrabalhador, MenuMarcar, MenuDesmarcar };

    // What the rules need to know of the tree besides the node: the number of bond records in
    // state 0, in state 1 and in states 2 or 3, and whether the selected company has a bond in
    // state 0.
    struct TContagens {
        int estado0 = 0;
        int estado1 = 0;
        int estado23 = 0;
        bool empresaComEstado0 = false;
    };

    // The counts of the tree for a selected node (its position; -1 for none).
    static TContagens Contar(const std::vector<TRecArvore>& registros, int no);

    // The enabled commands (a combination of Comando) for the node on the tab. Without a node
    // (`possuiNo` false: an empty tree) only Localizar stays enabled on the registration tab.
    //
    // "Cadastro": new company at the root, new worker at a company; alter on every node but
    // the sent and processed ones (images 23, 24, 25) and the change nodes; delete on
    // companies and bonds. Participation commands are off.
    // "Movimento": new, alter and delete are off. The root marks everything when a bond is in
    // state 0, unmarks everything and simulates when one is in state 1 and removes the closing
    // when one is in state 2 or 3. A company marks when it has a bond in state 0, unmarks when
    // shown as taking part (image 9) and removes the closing when all its bonds were sent
    // (image 24). A bond marks when not taking part (image 3), unmarks when taking part
    // (image 11) and removes the closing when sent or processed (images 23, 25). A change node
    // neither marks nor locates.
    // On both tabs the guide of a bond is printed only when processed (image 25).
    static unsigned Habilitados(Aba aba, const TRecArvore& no, const TContagens& contagens,
                                bool possuiNo = true);

    // The pop-up menu of the node: on "Cadastro" that of its level (responsible party,
    // company, worker; none for a change node); on "Movimento" the unmark menu for images 9
    // and 11 and the mark menu for every other node.
    static Menu MenuContexto(Aba aba, const TRecArvore& no);
};
