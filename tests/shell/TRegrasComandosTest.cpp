/*
 * Tests TRegrasComandos, which decides the enabled commands (bits in an unsigned mask) and the
 * context menu. The input is the tab, the selected tree node (level, image, parent) and counts of
 * bond states. Contar builds those counts from the tree records.
 */
#include "TRegrasComandos.h"
#include "TImagemArvore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using R = TRegrasComandos;

// Sets only level, image and parent, where -1 means no parent; every other field keeps its
// default.
TRecArvore No(int nivel, int imagem, int pai = -1) {
    TRecArvore registro;
    registro.nivel = nivel;
    registro.imagem = imagem;
    registro.pai = pai;
    return registro;
}

// Turns a mask into space-separated names in table order, so failures read as command names. Bits
// outside the table are dropped, so comparing names compares only the listed bits.
std::string Nomes(unsigned comandos) {
    static const std::pair<unsigned, const char*> nomes[] = {
        {R::NovaEmpresa, "NovaEmpresa"},
        {R::NovoTrabalhador, "NovoTrabalhador"},
        {R::Alterar, "Alterar"},
        {R::Excluir, "Excluir"},
        {R::Localizar, "Localizar"},
        {R::MarcarParticipacao, "Marcar"},
        {R::DesmarcarParticipacao, "Desmarcar"},
        {R::RetirarFechamento, "Retirar"},
        {R::Simulacao, "Simulacao"},
        {R::ImprimirGuia, "ImprimirGuia"},
    };
    std::string texto;
    for (const auto& [bit, nome] : nomes)
        if ((comandos & bit) != 0)
            texto += std::string(texto.empty() ? "" : " ") + nome;
    return texto;
}
} // namespace

TEST(TRegrasComandosTest, ComandosHabilitadosPorAbaNoEContagens) {
    struct Caso {
        const char* descricao;
        R::Aba aba;
        TRecArvore no;
        R::TContagens contagens;
        unsigned esperado;
    };
    const R::TContagens nada{};
    // Going by the root cases and the Contar checks, the fields are estado0, estado1, estado23 and
    // empresaComEstado0, in that order.
    const R::TContagens todosEstados{2, 1, 1, true};
    // At the Movimento root, Marcar follows estado0, Desmarcar and Simulacao follow estado1, and
    // Retirar follows estado23. For a company, marking follows empresaComEstado0 instead:
    // {3,0,0,false} enables only Localizar. For a bond, only the image counts.
    const Caso casos[] = {
        // Registration tab: new by level, alter not for sent or processed, delete not at the root.
        {"cadastro raiz", R::Cadastro, No(0, 0), todosEstados, R::NovaEmpresa | R::Alterar | R::Localizar},
        {"cadastro empresa", R::Cadastro, No(1, 1), todosEstados,
         R::NovoTrabalhador | R::Alterar | R::Excluir | R::Localizar},
        {"cadastro empresa enviada", R::Cadastro, No(1, 24), nada,
         R::NovoTrabalhador | R::Excluir | R::Localizar},
        {"cadastro vínculo", R::Cadastro, No(2, 3), nada, R::Alterar | R::Excluir | R::Localizar},
        {"cadastro vínculo participando", R::Cadastro, No(2, 11), nada,
         R::Alterar | R::Excluir | R::Localizar},
        {"cadastro vínculo enviado", R::Cadastro, No(2, 23), nada, R::Excluir | R::Localizar},
        {"cadastro vínculo processado", R::Cadastro, No(2, 25), nada,
         R::Excluir | R::Localizar | R::ImprimirGuia},
        {"cadastro alteração", R::Cadastro, No(3, 16), nada, R::Localizar},
        // Collection tab, root: by the counts of the whole tree.
        {"movimento raiz vazia", R::Movimento, No(0, 0), nada, R::Localizar},
        {"movimento raiz estado 0",
         R::Movimento,
         No(0, 0),
         {1, 0, 0, false},
         R::Localizar | R::MarcarParticipacao},
        {"movimento raiz estado 1",
         R::Movimento,
         No(0, 0),
         {0, 1, 0, false},
         R::Localizar | R::DesmarcarParticipacao | R::Simulacao},
        {"movimento raiz estado 2 ou 3",
         R::Movimento,
         No(0, 0),
         {0, 0, 3, false},
         R::Localizar | R::RetirarFechamento},
        {"movimento raiz todos", R::Movimento, No(0, 0), todosEstados,
         R::Localizar | R::MarcarParticipacao | R::DesmarcarParticipacao | R::Simulacao |
             R::RetirarFechamento},
        // Companies: marking needs a bond of that company in state 0.
        {"movimento empresa sem vínculo em 0", R::Movimento, No(1, 1), {3, 0, 0, false}, R::Localizar},
        {"movimento empresa com vínculo em 0",
         R::Movimento,
         No(1, 1),
         {1, 0, 0, true},
         R::Localizar | R::MarcarParticipacao},
        {"movimento empresa participando",
         R::Movimento,
         No(1, 9),
         {1, 1, 0, true},
         R::Localizar | R::MarcarParticipacao | R::DesmarcarParticipacao},
        {"movimento empresa participando sem 0",
         R::Movimento,
         No(1, 9),
         {0, 1, 0, false},
         R::Localizar | R::DesmarcarParticipacao},
        {"movimento empresa enviada",
         R::Movimento,
         No(1, 24),
         {0, 0, 2, false},
         R::Localizar | R::RetirarFechamento},
        // Bonds: by image.
        {"movimento vínculo", R::Movimento, No(2, 3), todosEstados, R::Localizar | R::MarcarParticipacao},
        {"movimento vínculo participando", R::Movimento, No(2, 11), todosEstados,
         R::Localizar | R::DesmarcarParticipacao},
        {"movimento vínculo enviado", R::Movimento, No(2, 23), todosEstados,
         R::Localizar | R::RetirarFechamento},
        {"movimento vínculo processado", R::Movimento, No(2, 25), todosEstados,
         R::Localizar | R::RetirarFechamento | R::ImprimirGuia},
        // A change node: no marking, no locating.
        {"movimento alteração", R::Movimento, No(3, 16), todosEstados, 0},
    };
    // Names are compared rather than masks, so a failure lists the commands that differ.
    for (const Caso& caso : casos) {
        EXPECT_EQ(Nomes(R::Habilitados(caso.aba, caso.no, caso.contagens)), Nomes(caso.esperado))
            << caso.descricao;
    }
}

TEST(TRegrasComandosTest, SemNoApenasLocalizarNoCadastro) {
    // Under the false fourth argument, Cadastro enables only Localizar, and Movimento enables
    // nothing whatever the counts.
    EXPECT_EQ(R::Habilitados(R::Cadastro, TRecArvore{}, {}, false), unsigned{R::Localizar});
    EXPECT_EQ(R::Habilitados(R::Movimento, TRecArvore{}, {5, 5, 5, true}, false), 0u);
}

TEST(TRegrasComandosTest, MenuDeContextoPorAbaNivelEImagem) {
    struct Caso {
        R::Aba aba;
        TRecArvore no;
        R::Menu esperado;
    };
    // In Cadastro the menu follows the level, and level 3 has none. In Movimento, images 9 and 11,
    // the participating ones in the cases above, give Desmarcar, and every other node gives
    // Marcar, change nodes included.
    const Caso casos[] = {
        {R::Cadastro, No(0, 0), R::MenuResponsavel},  {R::Cadastro, No(1, 9), R::MenuEmpresa},
        {R::Cadastro, No(2, 11), R::MenuTrabalhador}, {R::Cadastro, No(3, 16), R::MenuNenhum},
        {R::Movimento, No(0, 0), R::MenuMarcar},      {R::Movimento, No(1, 1), R::MenuMarcar},
        {R::Movimento, No(1, 9), R::MenuDesmarcar},   {R::Movimento, No(1, 24), R::MenuMarcar},
        {R::Movimento, No(2, 3), R::MenuMarcar},      {R::Movimento, No(2, 11), R::MenuDesmarcar},
        {R::Movimento, No(2, 25), R::MenuMarcar},     {R::Movimento, No(3, 16), R::MenuMarcar},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(R::MenuContexto(caso.aba, caso.no), caso.esperado) << caso.aba << " " << caso.no.imagem;
}

TEST(TRegrasComandosTest, ContagensDaArvoreEDaEmpresaSelecionada) {
    // root, company A (bonds in 1 and 2), company B (bonds in 0 and 3 with a change node).
    std::vector<TRecArvore> registros = {No(0, 0),    No(1, 9, 0), No(2, 11, 1), No(2, 23, 1),
                                         No(1, 1, 0), No(2, 3, 4), No(2, 25, 4), No(3, 16, 6)};
    // Parallel to registros, one state per record.
    const int estados[] = {0, 0, 1, 2, 0, 0, 3, 3};
    for (size_t i = 0; i < registros.size(); ++i) {
        // Each node number is set to its index, because the pai values given to No refer to these
        // indices.
        registros[i].no = static_cast<int>(i);
        registros[i].estado = estados[i];
    }
    // The counts cover bonds (level 2) across the whole tree: index 5 is in state 0, index 2 in
    // state 1, and indices 3 and 6 in states 2 and 3. Only empresaComEstado0 looks at the selected
    // company. Company A's bonds are in states 1 and 2, so it is false; company B (index 4) has
    // index 5 in state 0, so it is true; the root gives false.
    const auto empresaA = R::Contar(registros, 1);
    EXPECT_EQ(empresaA.estado0, 1);
    EXPECT_EQ(empresaA.estado1, 1);
    EXPECT_EQ(empresaA.estado23, 2); // the change node is not a bond
    EXPECT_FALSE(empresaA.empresaComEstado0);
    EXPECT_TRUE(R::Contar(registros, 4).empresaComEstado0);
    EXPECT_FALSE(R::Contar(registros, 0).empresaComEstado0);
}
