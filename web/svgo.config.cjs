// Minifies the art for the web build. The engine reads each file's view box and its `hit`
// element, so those stay as they are: the id `hit` is kept and shapes are not turned into paths.
module.exports = {
  multipass: true,
  plugins: [
    {
      name: 'preset-default',
      params: {
        overrides: {
          cleanupIds: { preserve: ['hit'] },
          convertShapeToPath: false,
          removeViewBox: false,
        },
      },
    },
  ],
};
