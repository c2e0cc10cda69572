// Stands for AWT's toolkit, beside which the library looks for JAWT. It holds nothing.
