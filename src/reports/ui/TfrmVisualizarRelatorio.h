#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;
class TDocumento;

// The preview every report opens in: one page at a time at the chosen zoom, with buttons to
// page through, print with the system's printer dialog and save as PDF.
class TfrmVisualizarRelatorio : public QDialog {
    Q_OBJECT

public:
    explicit TfrmVisualizarRelatorio(std::unique_ptr<TDocumento> documento, QWidget* pai = nullptr);
    ~TfrmVisualizarRelatorio() override;

    int Pagina() const { return m_Pagina; }
    // The zoom in percent of the sheet's real size at 96 dots per inch.
    int Zoom() const { return m_Zoom; }
    const TDocumento& Documento() const { return *m_Documento; }

    void IrParaPagina(int pagina);
    void DefinirZoom(int percentual);
    // Draws every page on the printer (already set up by its dialog).
    void Imprimir(QPrinter& impressora) const;
    // Writes the document to the file; false (the user was told why) when it cannot.
    bool SalvarPdf(const QString& caminho);

private:
    void Desenhar();
    void AbrirImpressao();
    void AbrirSalvarPdf();

    std::unique_ptr<TDocumento> m_Documento;
    int m_Pagina = 0;
    int m_Zoom = 100;
    QScrollArea* m_Rolagem = nullptr;
    QLabel* m_Folha = nullptr;
    QLabel* m_Posicao = nullptr;
    QComboBox* m_Zooms = nullptr;
    QToolButton* m_Primeira = nullptr;
    QToolButton* m_Anterior = nullptr;
    QToolButton* m_Proxima = nullptr;
    QToolButton* m_Ultima = nullptr;
};
